#include "Platform/ListenEventAccess/LinuxListenEventAccess.h"

#include "Platform/KeyEvents/SessionKeyEventTap.h"

bool LinuxListenEventAccess::checkAccess()
{
    return sessionKeyEventTapCanListen();
}

// Access is a matter of the session (the input group, or an X display), not of a
// prompt: the next check tells what the user changed.
void LinuxListenEventAccess::requestAccess()
{
}
