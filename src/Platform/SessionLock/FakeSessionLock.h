#pragma once

#include "Platform/SessionLock/SessionLock.h"

// Locked and unlocked by the test.
class FakeSessionLock final : public SessionLock {
    Q_OBJECT

public:
    using SessionLock::SessionLock;
    using SessionLock::setLocked;
};
