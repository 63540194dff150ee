#pragma once

#include "Platform/SharedApplication/FakeApplicationWindow.h"
#include "Platform/SharedApplication/SharedApplication.h"

#include <QList>

// Records what was asked of the application; the test sets its windows and sends
// window notifications with notify().
class FakeSharedApplication final : public SharedApplication {
    Q_OBJECT

public:
    ActivationPolicy activationPolicy() const override { return policy; }
    bool setActivationPolicy(ActivationPolicy newPolicy) override;
    QList<std::shared_ptr<ApplicationWindow>> windows() const override;
    void hide() override { ++hideCount; }

    std::shared_ptr<FakeApplicationWindow> addWindow(bool canBecomeMain, bool isVisible, bool isMiniaturized);
    void notify(WindowNotification notification) { emit windowNotification(notification); }

    ActivationPolicy policy = ActivationPolicy::regular;
    QList<ActivationPolicy> policiesSet;
    QList<std::shared_ptr<FakeApplicationWindow>> fakeWindows;
    int hideCount = 0;
    int terminateCount = 0;

protected:
    void terminateNow() override { ++terminateCount; }
};
