/*
 * Keeps the lock flag and announces it only when it changes.
 */
#include "Platform/SessionLock/SessionLock.h"

void SessionLock::setLocked(bool newLocked)
{
    if (newLocked == locked)
        return;
    locked = newLocked;
    emit lockedChanged(locked);
}
