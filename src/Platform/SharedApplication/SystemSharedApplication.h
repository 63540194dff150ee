#pragma once

#include "Platform/SharedApplication/SessionQuitHandler.h"
#include "Platform/SharedApplication/SharedApplication.h"

#include <QSet>

class QWindow;

// The running Qt application. Made once, after the QGuiApplication and before any
// window, by the program.
class SystemSharedApplication final : public SharedApplication {
    Q_OBJECT

public:
    // A window with this property set to true, such as the tray panel, is no standard window.
    static constexpr char trayPanelProperty[] = "thrumwicksTrayPanel";

    SystemSharedApplication();
    ~SystemSharedApplication() override;

    ActivationPolicy activationPolicy() const override { return policy; }
    // Linux has no dock: the policy is kept, and accessory takes the application's
    // windows out of the taskbar where the window manager supports that.
    bool setActivationPolicy(ActivationPolicy newPolicy) override;
    QList<std::shared_ptr<ApplicationWindow>> windows() const override;
    void hide() override;

    static bool canBecomeMain(const QWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void terminateNow() override;

private:
    void observe(QWindow *window);

    ActivationPolicy policy = ActivationPolicy::regular;
    QSet<QWindow *> observed;
    SessionQuitHandler sessionQuitHandler;
};
