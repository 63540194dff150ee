#pragma once

#include "Platform/Scheduler/Scheduler.h"

#include <QList>
#include <QPointer>

// A scheduler on a virtual clock: posted blocks run when the test asks, timers fire
// when the test advances the clock. Blocks of a destroyed context are dropped.
class FakeScheduler final : public Scheduler {
public:
    void post(QObject *context, std::function<void()> block) override;
    void after(std::chrono::milliseconds delay, QObject *context, std::function<void()> block) override;

    // Runs the posted blocks in order, also those posted meanwhile; returns how many ran.
    int runPosted();
    // Moves the clock forward, firing each due timer at its own time, in time order
    // (then in order of scheduling), with the posted blocks run before and after each,
    // as an event loop would.
    void advance(std::chrono::milliseconds duration);

    std::chrono::milliseconds elapsed() const { return now; }
    qsizetype pendingPosts() const { return posted.size(); }
    qsizetype pendingTimers() const { return timers.size(); }

private:
    struct Block {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    struct Timer {
        std::chrono::milliseconds due;
        Block block;
    };

    QList<Block> posted;
    QList<Timer> timers; // sorted by due time, ties in scheduling order
    std::chrono::milliseconds now{0};
};
