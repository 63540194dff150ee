#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Deferred work on the main thread: the next turns of the event loop, and waits on
// a monotonic clock. A block whose context object is gone by then does not run.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs the block on a later turn of the main event loop.
    virtual void post(QObject *context, std::function<void()> block) = 0;
    // Runs the block once the delay has passed on the monotonic clock.
    virtual void after(std::chrono::milliseconds delay, QObject *context, std::function<void()> block) = 0;

    // The scheduler of the application's main event loop.
    static Scheduler &main();
};
