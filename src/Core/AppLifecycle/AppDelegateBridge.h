#pragma once

#include "Platform/SharedApplication/ApplicationDelegate.h"

#include <QList>
#include <QObject>

#include <memory>

class ApplicationWindow;
class Scheduler;

// Chooses the activation policy from the run-in-background setting and the visible
// windows, and turns a quit into hiding while the application should keep running.
class AppDelegateBridge final : public QObject, public ApplicationDelegate {
    Q_OBJECT

public:
    // The process's shared application, which must exist by then, and the main event
    // loop's scheduler. The program installs it with SharedApplication::setDelegate().
    AppDelegateBridge();
    AppDelegateBridge(SharedApplication &application, Scheduler &scheduler);

    bool shouldRunInBackground() const { return runInBackground; }
    // Every assignment re-evaluates the policy at once, also of the same value.
    void setShouldRunInBackground(bool value);

    void applicationDidFinishLaunching();
    TerminateReply applicationShouldTerminate(SharedApplication &sender) override;

public slots:
    // Re-evaluates the policy one event-loop turn later.
    void handleWindowLifecycleChange();

private:
    void observeWindowLifecycle();
    void updateActivationPolicyForCurrentState();
    QList<std::shared_ptr<ApplicationWindow>> visibleStandardWindows() const;

    SharedApplication &application;
    Scheduler &scheduler;
    bool runInBackground = true;
};
