#pragma once

#include "Platform/SharedApplication/FakeApplicationWindow.h"
#include "Platform/SharedApplication/SharedApplication.h"

#include <QList>
#include <QStringList>

// Records what was asked of the application; the test sets its windows and sends
// window notifications with notify(). Every call that changes something is also
// written to calls, with the windows' makeKeyAndOrderFront, in the order made.
class FakeSharedApplication final : public SharedApplication {
    Q_OBJECT

public:
    ActivationPolicy activationPolicy() const override { return policy; }
    bool setActivationPolicy(ActivationPolicy newPolicy) override;
    QList<std::shared_ptr<ApplicationWindow>> windows() const override;
    void hide() override;
    void unhide() override;
    void activate() override;
    std::shared_ptr<ApplicationWindow> keyWindow() const override { return fakeKeyWindow; }

    // A window named in the call log by name.
    std::shared_ptr<FakeApplicationWindow> addWindow(bool canBecomeMain, bool isVisible, bool isMiniaturized,
                                                     const QString &name = {});
    void notify(WindowNotification notification) { emit windowNotification(notification); }

    ActivationPolicy policy = ActivationPolicy::regular;
    QList<ActivationPolicy> policiesSet;
    QList<std::shared_ptr<FakeApplicationWindow>> fakeWindows;
    std::shared_ptr<FakeApplicationWindow> fakeKeyWindow;
    QStringList calls;
    int hideCount = 0;
    int terminateCount = 0;

protected:
    void terminateNow() override;
};
