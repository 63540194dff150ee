#pragma once

#include "Platform/ListenEventAccess/ListenEventAccess.h"

// Answers what a test sets and counts the requests.
class FakeListenEventAccess final : public ListenEventAccess {
public:
    explicit FakeListenEventAccess(bool granted = false) : granted(granted) {}

    bool checkAccess() override { return granted; }
    void requestAccess() override { ++requestCount; }

    bool granted;
    int requestCount = 0;
};
