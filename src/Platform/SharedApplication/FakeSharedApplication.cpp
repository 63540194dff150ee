#include "Platform/SharedApplication/FakeSharedApplication.h"

bool FakeSharedApplication::setActivationPolicy(ActivationPolicy newPolicy)
{
    policiesSet.append(newPolicy);
    policy = newPolicy;
    return true;
}

QList<std::shared_ptr<ApplicationWindow>> FakeSharedApplication::windows() const
{
    return {fakeWindows.cbegin(), fakeWindows.cend()};
}

std::shared_ptr<FakeApplicationWindow> FakeSharedApplication::addWindow(bool canBecomeMain, bool isVisible,
                                                                        bool isMiniaturized)
{
    auto window = std::make_shared<FakeApplicationWindow>(canBecomeMain, isVisible, isMiniaturized);
    fakeWindows.append(window);
    return window;
}
