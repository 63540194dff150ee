#pragma once

#include "Platform/SoftwareUpdate/UpdateCheckResult.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class UpdateChecker;
class WorkspaceOpener;

// Checks for a newer version at launch and then once a day, and on the user's
// request. Automatic checks tell the user only of a newer version; a check the
// user asked for always answers.
class UpdateController : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString feedURL;
        QString runningVersion;
        std::chrono::milliseconds timeout = std::chrono::seconds(10);
        std::chrono::milliseconds checkInterval = std::chrono::hours(24);
        // The language of the answers shown: "en" or "zh-Hans".
        QString alertLanguageTag = QStringLiteral("en");
    };

    // The built-in feed unless the configuration file names another, the built version.
    static Options configuredOptions();

    // The opener shows a newer version's page from the window that offers it.
    UpdateController(Options options, std::unique_ptr<WorkspaceOpener> opener, QObject *parent = nullptr);
    ~UpdateController() override;

    // Queues the first check on the event loop and starts the daily schedule.
    void startUpdater();
    // A user-initiated check; one already running answers the user instead.
    void checkForUpdates();

signals:
    void checkFinished(const UpdateCheckResult &result, bool userInitiated);
    // What the user is shown; a window shows it when the program has a GUI.
    void resultOffered(const UpdateCheckResult &result);

private:
    void runCheck(bool userInitiated);
    void handle(const UpdateCheckResult &result);

    Options options;
    std::unique_ptr<WorkspaceOpener> opener;
    UpdateChecker *checker;
    QTimer schedule;
    bool userWaiting = false;
};
