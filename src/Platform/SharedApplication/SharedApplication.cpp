/*
 * Keeps the pointer to the one living instance, and puts each quit to the delegate before the
 * subclass carries it out.
 */
#include "Platform/SharedApplication/SharedApplication.h"

namespace {
SharedApplication *current = nullptr;
}

SharedApplication::SharedApplication()
{
    Q_ASSERT(!current);
    current = this;
}

SharedApplication::~SharedApplication()
{
    current = nullptr;
}

SharedApplication &SharedApplication::shared()
{
    Q_ASSERT(current);
    return *current;
}

void SharedApplication::terminate()
{
    // Without a delegate the question is skipped and the quit goes on.
    if (delegate && delegate->applicationShouldTerminate(*this) == TerminateReply::terminateCancel)
        return;
    terminateNow();
}

void SharedApplication::setDelegate(ApplicationDelegate *newDelegate)
{
    delegate = newDelegate;
}
