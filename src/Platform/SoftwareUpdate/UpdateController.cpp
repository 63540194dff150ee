#include "Platform/SoftwareUpdate/UpdateController.h"

#include "Platform/SoftwareUpdate/UpdateAlert.h"
#include "Platform/SoftwareUpdate/UpdateBuildValues.h"
#include "Platform/SoftwareUpdate/UpdateChecker.h"
#include "Platform/SoftwareUpdate/UpdateFeedConfiguration.h"
#include "Platform/WorkspaceOpener/WorkspaceOpener.h"

#include <QApplication>

UpdateController::Options UpdateController::configuredOptions()
{
    Options options;
    options.feedURL = configuredUpdateFeedURL();
    options.runningVersion = runningAppVersion();
    return options;
}

UpdateController::UpdateController(Options options, std::unique_ptr<WorkspaceOpener> opener, QObject *parent)
    : QObject(parent),
      options(std::move(options)),
      opener(std::move(opener)),
      checker(new UpdateChecker(this->options.runningVersion, this->options.timeout, this))
{
    connect(checker, &UpdateChecker::finished, this, &UpdateController::handle);
    connect(&schedule, &QTimer::timeout, this, [this] { runCheck(false); });
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        connect(this, &UpdateController::resultOffered, this,
                [this](const UpdateCheckResult &result) {
                    showUpdateAlert(result, this->options.alertLanguageTag, this,
                                    [this](const QUrl &page) { this->opener->open(page); });
                });
    }
}

UpdateController::~UpdateController() = default;

void UpdateController::startUpdater()
{
    QMetaObject::invokeMethod(this, [this] { runCheck(false); }, Qt::QueuedConnection);
    schedule.start(options.checkInterval);
}

void UpdateController::checkForUpdates()
{
    runCheck(true);
}

void UpdateController::runCheck(bool userInitiated)
{
    userWaiting = userWaiting || userInitiated;
    checker->check(options.feedURL);
}

void UpdateController::handle(const UpdateCheckResult &result)
{
    const bool userInitiated = std::exchange(userWaiting, false);
    emit checkFinished(result, userInitiated);
    if (userInitiated || result.outcome == UpdateCheckOutcome::updateAvailable)
        emit resultOffered(result);
}
