/*
 * Simulates an event loop with a queue of posted blocks and a sorted list of timers; advance() is
 * what moves the time that after() counts from.
 */
#include "Platform/Scheduler/FakeScheduler.h"

#include <algorithm>

void FakeScheduler::post(QObject *context, std::function<void()> block)
{
    posted.append({context, std::move(block)});
}

void FakeScheduler::after(std::chrono::milliseconds delay, QObject *context, std::function<void()> block)
{
    const auto due = now + std::max(delay, std::chrono::milliseconds(0));
    // upper_bound lands behind timers with an equal due time, which keeps ties in scheduling
    // order.
    const auto position = std::upper_bound(timers.begin(), timers.end(), due,
                                           [](auto time, const Timer &timer) { return time < timer.due; });
    timers.insert(position, {due, {context, std::move(block)}});
}

int FakeScheduler::runPosted()
{
    int count = 0;
    while (!posted.isEmpty()) {
        const Block block = posted.takeFirst();
        if (block.context) {
            block.run();
            ++count;
        }
    }
    return count;
}

void FakeScheduler::advance(std::chrono::milliseconds duration)
{
    const auto target = now + duration;
    runPosted();
    while (!timers.isEmpty() && timers.first().due <= target) {
        const Timer timer = timers.takeFirst();
        // Set before the block runs, so its own timers count from here: in advance(100), a timer
        // due at 30 that schedules another after 50 sees it fire at 80.
        now = timer.due;
        if (timer.block.context)
            timer.block.run();
        runPosted();
    }
    now = target;
}
