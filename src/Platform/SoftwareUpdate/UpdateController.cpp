/*
 * Runs update checks and decides which answers reach the user. The launch, the repeating timer and
 * a user's request all go through runCheck() to one checker, whose answer returns to handle();
 * that logs it, announces it, and offers it for display when it matters. The userWaiting flag
 * carries the user's wish from request to answer, so a request made during an automatic check is
 * still answered by that check.
 */
#include "Platform/SoftwareUpdate/UpdateController.h"

#include "Platform/SoftwareUpdate/UpdateAlert.h"
#include "Platform/SoftwareUpdate/UpdateBuildValues.h"
#include "Platform/SoftwareUpdate/UpdateChecker.h"
#include "Platform/SoftwareUpdate/UpdateFeedConfiguration.h"
#include "Platform/SoftwareUpdate/UpdateLog.h"
#include "Platform/WorkspaceOpener/WorkspaceOpener.h"

#include <QApplication>

namespace {

// A feed that is wrong is worth a warning; an unreachable server or a build without
// a feed is ordinary, and said only when asked for.
void report(const UpdateCheckResult &result)
{
    // "HTTP 404" becomes " (HTTP 404)"; without a detail nothing is added and the full stop
    // follows the sentence directly.
    const QString detail = result.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(result.detail);
    switch (result.outcome) {
    case UpdateCheckOutcome::upToDate:
        qCInfo(updateLog).noquote().nospace() << "Thrumwicks " << result.runningVersion << " is up to date.";
        return;
    case UpdateCheckOutcome::updateAvailable:
        qCInfo(updateLog).noquote().nospace()
            << "Thrumwicks " << result.latestVersion << " is available; this is " << result.runningVersion << '.';
        return;
    case UpdateCheckOutcome::failed:
        break;
    }
    switch (result.failure) {
    case UpdateCheckFailure::noFeedConfigured:
        qCInfo(updateLog) << "No update feed is configured, so no newer version is looked for.";
        return;
    case UpdateCheckFailure::network:
        qCInfo(updateLog).noquote().nospace() << "The update server could not be reached" << detail << '.';
        return;
    case UpdateCheckFailure::invalidFeedURL:
        qCWarning(updateLog) << "The update feed address must use https; no newer version is looked for.";
        return;
    case UpdateCheckFailure::malformedFeed:
    case UpdateCheckFailure::none:
        qCWarning(updateLog).noquote().nospace() << "The update feed could not be read" << detail << '.';
        return;
    }
}

} // namespace

// Sets only the feed and the version; the timeout, interval and language keep their defaults for
// the caller to change.
UpdateController::Options UpdateController::configuredOptions()
{
    Options options;
    options.feedURL = configuredUpdateFeedURL();
    options.runningVersion = runningAppVersion();
    return options;
}

// The parameter options has been moved from by the time the checker is made, hence this->options.
// That member is declared before checker and so is ready.
UpdateController::UpdateController(Options options, std::unique_ptr<WorkspaceOpener> opener, QObject *parent)
    : QObject(parent),
      options(std::move(options)),
      opener(std::move(opener)),
      checker(new UpdateChecker(this->options.runningVersion, this->options.timeout, this))
{
    connect(checker, &UpdateChecker::finished, this, &UpdateController::handle);
    connect(&schedule, &QTimer::timeout, this, [this] { runCheck(false); });
    // The alert is a widget and needs a QApplication. This is tested once, here, so the
    // application must exist before the controller for alerts to appear.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        connect(this, &UpdateController::resultOffered, this,
                [this](const UpdateCheckResult &result) {
                    // Passing this as the context cuts the button off when the controller is
                    // destroyed, so the opener is not used after its end.
                    showUpdateAlert(result, this->options.alertLanguageTag, this,
                                    [this](const QUrl &page) { this->opener->open(page); });
                });
    }
}

// Defined here, where WorkspaceOpener is a complete type, as the unique_ptr needs for deleting it.
UpdateController::~UpdateController() = default;

void UpdateController::startUpdater()
{
    QMetaObject::invokeMethod(this, [this] { runCheck(false); }, Qt::QueuedConnection);
    // The timer first fires after a full interval, so the queued call above makes the launch
    // check.
    schedule.start(options.checkInterval);
}

void UpdateController::checkForUpdates()
{
    runCheck(true);
}

void UpdateController::runCheck(bool userInitiated)
{
    // Set before check(), which drops the call when a check is running, and joined with "or" so
    // that an automatic check does not erase a waiting user's request.
    userWaiting = userWaiting || userInitiated;
    checker->check(options.feedURL);
}

void UpdateController::handle(const UpdateCheckResult &result)
{
    report(result);
    // Read and cleared before the signals, so a handler that starts a new user check does not have
    // its flag wiped afterwards.
    const bool userInitiated = std::exchange(userWaiting, false);
    emit checkFinished(result, userInitiated);
    // An automatic check that finds nothing newer, or fails, ends with checkFinished alone.
    if (userInitiated || result.outcome == UpdateCheckOutcome::updateAvailable)
        emit resultOffered(result);
}
