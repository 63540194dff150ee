#pragma once

#include "Platform/Scheduler/Scheduler.h"

// Deferred work on the Qt event loop of the thread the context object lives in.
class EventLoopScheduler final : public Scheduler {
public:
    void post(QObject *context, std::function<void()> block) override;
    // A precise timer: Qt's timers run on the monotonic clock.
    void after(std::chrono::milliseconds delay, QObject *context, std::function<void()> block) override;
};
