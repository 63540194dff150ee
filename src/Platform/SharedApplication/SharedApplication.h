#pragma once

#include "Platform/SharedApplication/ApplicationDelegate.h"
#include "Platform/SharedApplication/ApplicationWindow.h"

#include <QList>
#include <QObject>

#include <memory>

// Regular: the application shows in the taskbar like any program. Accessory: it lives
// in the tray only, and its remaining windows keep out of the taskbar.
enum class ActivationPolicy {
    regular,
    accessory,
};

// What happened to one of the application's windows.
enum class WindowNotification {
    didBecomeMain,
    didResignMain,
    didMiniaturize,
    didDeminiaturize,
    willClose,
    didBecomeKey,
};

// The running application as a whole: its activation policy, its windows, hiding and
// quitting. There is one per process; the program makes the system one.
class SharedApplication : public QObject {
    Q_OBJECT

public:
    SharedApplication();
    ~SharedApplication() override;

    // The one living instance; only valid while one exists.
    static SharedApplication &shared();

    virtual ActivationPolicy activationPolicy() const = 0;
    // True when the policy was taken.
    virtual bool setActivationPolicy(ActivationPolicy policy) = 0;
    // The top-level windows, in the order the application made them; the tray icon
    // is none of them.
    virtual QList<std::shared_ptr<ApplicationWindow>> windows() const = 0;
    // Hides every window of the application.
    virtual void hide() = 0;
    // Shows again the windows that hide() hid.
    virtual void unhide() = 0;
    // Brings the application to the user: its key window, else its frontmost
    // standard window, is raised and given the keyboard focus.
    virtual void activate() = 0;
    // The window that has the keyboard focus, or is being given it; none when no
    // window of the application is to have it.
    virtual std::shared_ptr<ApplicationWindow> keyWindow() const = 0;

    // Asks the delegate, and ends the process only when it answers terminate-now.
    // Without a delegate the process ends.
    void terminate();
    // Not owned; it must outlive its installation or be replaced first.
    void setDelegate(ApplicationDelegate *delegate);

signals:
    void windowNotification(WindowNotification notification);

protected:
    virtual void terminateNow() = 0;

private:
    ApplicationDelegate *delegate = nullptr;
};
