/*
 * Raises the main window in two stages: the policy, unhiding, opening and activation happen at
 * once, the choice of window in a posted turn.
 */
#include "UI/MenuBar/ShowMainWindow.h"

#include "Platform/Scheduler/Scheduler.h"
#include "Platform/SharedApplication/SharedApplication.h"

void showMainWindow(SharedApplication &application, Scheduler &scheduler, QObject *context,
                    const OpenWindowAction &openWindow)
{
    application.setActivationPolicy(ActivationPolicy::regular);
    application.unhide();
    if (openWindow)
        openWindow(mainSceneID);
    application.activate();
    // The application is captured by reference, so it must still exist when the turn runs; context
    // guards only its own lifetime.
    scheduler.post(context, [&application] {
        std::shared_ptr<ApplicationWindow> window = application.keyWindow();
        if (!window) {
            for (const std::shared_ptr<ApplicationWindow> &candidate : application.windows()) {
                if (candidate->canBecomeMain()) {
                    window = candidate;
                    break;
                }
            }
        }
        if (window)
            window->makeKeyAndOrderFront();
    });
}
