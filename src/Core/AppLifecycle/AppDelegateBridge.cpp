/*
 * Derives the activation policy from the run-in-background flag and the visible standard windows,
 * recounting the windows at each evaluation. A flag assignment and the end of launching evaluate
 * at once, while window notifications first pass through the scheduler. Those notifications are
 * connected in applicationDidFinishLaunching(), so window changes before that call do not move the
 * policy. A quit request is judged from the same flag and window count.
 */
#include "Core/AppLifecycle/AppDelegateBridge.h"

#include "Core/AppLifecycle/QuitRequest.h"
#include "Platform/Scheduler/Scheduler.h"
#include "Platform/SharedApplication/SharedApplication.h"

AppDelegateBridge::AppDelegateBridge()
    : AppDelegateBridge(SharedApplication::shared(), Scheduler::main())
{
}

AppDelegateBridge::AppDelegateBridge(SharedApplication &application, Scheduler &scheduler)
    : application(application), scheduler(scheduler)
{
}

void AppDelegateBridge::setShouldRunInBackground(bool value)
{
    runInBackground = value;
    updateActivationPolicyForCurrentState();
}

void AppDelegateBridge::applicationDidFinishLaunching()
{
    observeWindowLifecycle();
    updateActivationPolicyForCurrentState();
}

TerminateReply AppDelegateBridge::applicationShouldTerminate(SharedApplication &sender)
{
    // Hiding needs all three: no explicit quit, the flag on and no visible standard window. With
    // such a window open, quitting ends the process even when the flag is on.
    if (QuitRequest::isExplicit || !runInBackground || !visibleStandardWindows().isEmpty())
        return TerminateReply::terminateNow;
    sender.hide();
    return TerminateReply::terminateCancel;
}

void AppDelegateBridge::handleWindowLifecycleChange()
{
    // The window's own change has landed by the next turn; the scheduler drops the
    // block if this delegate is gone by then.
    scheduler.post(this, [this] { updateActivationPolicyForCurrentState(); });
}

void AppDelegateBridge::observeWindowLifecycle()
{
    // Every notification of every window of the application, for the life of both.
    connect(&application, &SharedApplication::windowNotification, this,
            &AppDelegateBridge::handleWindowLifecycleChange);
}

void AppDelegateBridge::updateActivationPolicyForCurrentState()
{
    const ActivationPolicy wanted = runInBackground && visibleStandardWindows().isEmpty()
                                        ? ActivationPolicy::accessory
                                        : ActivationPolicy::regular;
    // Repeated notifications that lead to the same policy set nothing.
    if (application.activationPolicy() != wanted)
        application.setActivationPolicy(wanted);
}

QList<std::shared_ptr<ApplicationWindow>> AppDelegateBridge::visibleStandardWindows() const
{
    QList<std::shared_ptr<ApplicationWindow>> visible;
    for (const std::shared_ptr<ApplicationWindow> &window : application.windows()) {
        // A minimized window does not count, so minimizing the last one leads to the accessory
        // policy.
        if (window->canBecomeMain() && window->isVisible() && !window->isMiniaturized())
            visible.append(window);
    }
    return visible;
}
