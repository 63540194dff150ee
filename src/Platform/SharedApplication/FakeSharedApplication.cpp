/*
 * Stands in for the running application by recording: requests are added to counters and lists,
 * and nothing is really hidden, raised or ended. Windows made by addWindow() write to the same
 * call list, so a test can check the order across both.
 */
#include "Platform/SharedApplication/FakeSharedApplication.h"

bool FakeSharedApplication::setActivationPolicy(ActivationPolicy newPolicy)
{
    policiesSet.append(newPolicy);
    policy = newPolicy;
    calls.append(newPolicy == ActivationPolicy::regular ? QStringLiteral("setActivationPolicy regular")
                                                        : QStringLiteral("setActivationPolicy accessory"));
    return true;
}

QList<std::shared_ptr<ApplicationWindow>> FakeSharedApplication::windows() const
{
    return {fakeWindows.cbegin(), fakeWindows.cend()};
}

void FakeSharedApplication::hide()
{
    ++hideCount;
    calls.append(QStringLiteral("hide"));
}

void FakeSharedApplication::unhide()
{
    calls.append(QStringLiteral("unhide"));
}

void FakeSharedApplication::activate()
{
    calls.append(QStringLiteral("activate"));
}

std::shared_ptr<FakeApplicationWindow> FakeSharedApplication::addWindow(bool canBecomeMain, bool isVisible,
                                                                        bool isMiniaturized, const QString &name)
{
    // The window keeps a plain pointer to calls, so it must not be brought forward once this
    // object is gone.
    auto window = std::make_shared<FakeApplicationWindow>(canBecomeMain, isVisible, isMiniaturized, &calls);
    window->name = name;
    fakeWindows.append(window);
    return window;
}

void FakeSharedApplication::terminateNow()
{
    // Only counted, so terminate() returns and the test runs on.
    ++terminateCount;
    calls.append(QStringLiteral("terminate"));
}
