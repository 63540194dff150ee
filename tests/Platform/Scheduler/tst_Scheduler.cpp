/*
 * Checks the rules that the real scheduler and its fake share: posted blocks run later and in
 * order, timers run by due time, and a block is dropped when its context object is gone. The real
 * one is driven by the Qt event loop and real delays. The fake moves only when runPosted or
 * advance is called, so its tests can check exact times and counts.
 */
#include "Platform/Scheduler/FakeScheduler.h"
#include "Platform/Scheduler/Scheduler.h"

#include <QTest>

using namespace std::chrono_literals;

class SchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void postRunsOnALaterTurnInOrder()
    {
        QObject context;
        QStringList ran;
        Scheduler::main().post(&context, [&] { ran << "first"; });
        Scheduler::main().post(&context, [&] { ran << "second"; });
        // Nothing may run inside post itself; the blocks wait for the event loop, which the next
        // line turns.
        QVERIFY(ran.isEmpty());
        QTRY_COMPARE(ran, QStringList({"first", "second"}));
    }

    void timersFireByDelay()
    {
        QObject context;
        QStringList ran;
        // The calls are made in the reverse of the expected order, so running them in call order
        // would fail.
        Scheduler::main().after(60ms, &context, [&] { ran << "later"; });
        Scheduler::main().after(10ms, &context, [&] { ran << "sooner"; });
        Scheduler::main().post(&context, [&] { ran << "posted"; });
        QTRY_COMPARE(ran, QStringList({"posted", "sooner", "later"}));
    }

    void goneContextDropsTheBlock()
    {
        int ran = 0;
        auto *context = new QObject;
        Scheduler::main().post(context, [&] { ++ran; });
        Scheduler::main().after(1ms, context, [&] { ++ran; });
        delete context;

        QObject witness;
        bool done = false;
        // The witness is due well after the dropped blocks would have been. Once it has fired, a
        // count of 0 means they were dropped, not merely late.
        Scheduler::main().after(20ms, &witness, [&] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(ran, 0);
    }

    void fakeRunsPostedBlocksOnDemand()
    {
        FakeScheduler scheduler;
        QObject context;
        QStringList ran;
        scheduler.post(&context, [&] {
            ran << "first";
            scheduler.post(&context, [&] { ran << "nested"; });
        });
        scheduler.post(&context, [&] { ran << "second"; });
        QCOMPARE(scheduler.pendingPosts(), 2);
        QVERIFY(ran.isEmpty());

        // The count includes the block posted during the run: two were waiting and the first adds
        // a third, which goes to the back of the queue.
        QCOMPARE(scheduler.runPosted(), 3);
        QCOMPARE(ran, QStringList({"first", "second", "nested"}));
        QCOMPARE(scheduler.pendingPosts(), 0);
    }

    void fakeFiresDueTimersInTimeOrder()
    {
        FakeScheduler scheduler;
        QObject context;
        QList<std::pair<QString, std::chrono::milliseconds>> ran;
        // The name is captured by value because the returned block runs after this call has ended
        // and its parameter is gone.
        auto record = [&](QString name) { return [&, name] { ran.append({name, scheduler.elapsed()}); }; };
        scheduler.after(300ms, &context, record("c"));
        scheduler.after(100ms, &context, [&] {
            ran.append({"a", scheduler.elapsed()});
            // Scheduled from a timer: due within the same advance, at its own time.
            scheduler.after(50ms, &context, record("b"));
            scheduler.post(&context, record("posted"));
        });
        scheduler.after(300ms, &context, record("d"));

        // The clock stops at each due time on the way. At 100 ms "a" runs and posts a block, which
        // runs before time moves on; "b" follows at 100 + 50 = 150 ms. The two timers due at 300
        // ms stay pending at 299.
        scheduler.advance(299ms);
        QCOMPARE(ran, (QList<std::pair<QString, std::chrono::milliseconds>>{
                          {"a", 100ms}, {"posted", 100ms}, {"b", 150ms}}));
        QCOMPARE(scheduler.elapsed(), 299ms);
        QCOMPARE(scheduler.pendingTimers(), 2);

        // Reaching the due time exactly is enough to fire. Timers due together run in the order
        // they were scheduled, "c" before "d".
        scheduler.advance(1ms);
        QCOMPARE(ran.size(), 5);
        QCOMPARE(ran[3].first, u"c");
        QCOMPARE(ran[4], (std::pair<QString, std::chrono::milliseconds>{"d", 300ms}));
    }

    void fakeDropsBlocksOfGoneContexts()
    {
        FakeScheduler scheduler;
        int ran = 0;
        auto *context = new QObject;
        scheduler.post(context, [&] { ++ran; });
        scheduler.after(10ms, context, [&] { ++ran; });
        delete context;
        // Advancing far past the due time shows that the dropped timer is also cleared from the
        // pending count.
        scheduler.advance(1s);
        QCOMPARE(ran, 0);
        QCOMPARE(scheduler.pendingTimers(), 0);
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_Scheduler.moc"
