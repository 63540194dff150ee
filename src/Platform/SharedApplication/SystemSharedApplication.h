#pragma once

#include "Platform/SharedApplication/SessionQuitHandler.h"
#include "Platform/SharedApplication/SharedApplication.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

// The running Qt application. Made once, after the QGuiApplication and before any
// window, by the program.
class SystemSharedApplication final : public SharedApplication {
    Q_OBJECT

public:
    // A window with this property set to true, such as the tray panel, is no standard window.
    static constexpr char trayPanelProperty[] = "thrumwicksTrayPanel";
    // A window with this property set to true was closed and is only kept, hidden,
    // to open again faster: it is none of the application's windows until then.
    static constexpr char closedWindowProperty[] = "thrumwicksClosed";

    SystemSharedApplication();
    ~SystemSharedApplication() override;

    ActivationPolicy activationPolicy() const override { return policy; }
    // Linux has no dock: the policy is kept, and accessory takes the application's
    // windows out of the taskbar where the window manager supports that.
    bool setActivationPolicy(ActivationPolicy newPolicy) override;
    QList<std::shared_ptr<ApplicationWindow>> windows() const override;
    void hide() override;
    void unhide() override;
    // X11 has no application to activate: the key window, else the frontmost
    // standard window, is raised and asks for the focus.
    void activate() override;
    // The standard window last shown or brought forward while the focus is on its
    // way to it (X11 moves the focus a little later), else the focus window.
    std::shared_ptr<ApplicationWindow> keyWindow() const override;

    static bool canBecomeMain(const QWindow &window);
    // Restores, shows and raises the window, and asks for the focus for it.
    void orderFront(QWindow &window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void terminateNow() override;

private:
    void observe(QWindow *window);
    std::shared_ptr<ApplicationWindow> wrap(QWindow *window) const;
    QWindow *keyWindowHandle() const;

    ActivationPolicy policy = ActivationPolicy::regular;
    QSet<QWindow *> observed;
    // Where the focus is heading, until the window system says it arrived somewhere.
    mutable QPointer<QWindow> comingForward;
    QList<QPointer<QWindow>> hiddenWindows;
    QList<QPointer<QWidget>> hiddenWidgets;
    SessionQuitHandler sessionQuitHandler;
};
