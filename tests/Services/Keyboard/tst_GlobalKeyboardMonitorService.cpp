/*
 * Checks that key codes reach the listener only while the service listens and the session is
 * unlocked, using fake taps and a fake lock. TapMaker supplies the function that the service calls
 * for a tap and keeps the newest one within reach, so that a test can press keys on it. Results
 * are awaited with QTRY_COMPARE, which leaves time for a press to be delivered.
 * KeyTapBridge::handler is shared by the whole process, so init empties it before each test.
 */
#include "Platform/KeyEvents/FakeKeyEventTap.h"
#include "Platform/SessionLock/FakeSessionLock.h"
#include "Services/Keyboard/GlobalKeyboardMonitorService.h"
#include "Services/Keyboard/KeyTapBridge.h"

#include <QTest>

namespace {

// Makes fake taps, or refuses, and keeps sight of the last one it made.
struct TapMaker {
    bool refuses = false;
    int made = 0;
    // Owned by whoever asked for the tap, so it may be used only until that owner lets go of it.
    FakeKeyEventTap *last = nullptr;

    // The function holds a pointer to this object, which therefore has to outlive the service. The
    // tests declare it first for that reason.
    GlobalKeyboardMonitorService::TapCreator creator()
    {
        return [this](KeyTapCallback callback) -> std::unique_ptr<KeyEventTap> {
            // An empty result is how a refusal looks to the service, and it is not counted in
            // made.
            if (refuses)
                return nullptr;
            ++made;
            auto tap = std::make_unique<FakeKeyEventTap>(callback);
            last = tap.get();
            return tap;
        };
    }
};

} // namespace

class GlobalKeyboardMonitorServiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { KeyTapBridge::handler = nullptr; }

    void listensUntilStopped()
    {
        TapMaker taps;
        GlobalKeyboardMonitorService service(taps.creator(), LocalKeyMonitor::add);
        QList<qint64> received;

        service.startListening([&](qint64 keyCode) { received.append(keyCode); });
        QVERIFY(service.isListening());
        QVERIFY(KeyTapBridge::handler);
        QVERIFY(taps.last->isEnabled);
        taps.last->press(49);
        taps.last->press(51);
        QTRY_COMPARE(received, (QList<qint64>{49, 51}));

        service.stopListening();
        QVERIFY(!service.isListening());
        QVERIFY(!KeyTapBridge::handler);

        // The sign is turned round so that 36 arrives as -36, which proves that the new listener
        // is called and not the old one.
        service.startListening([&](qint64 keyCode) { received.append(-keyCode); });
        // The second start asked for a new tap instead of reusing the first.
        QCOMPARE(taps.made, 2);
        taps.last->press(36);
        QTRY_COMPARE(received, (QList<qint64>{49, 51, -36}));
    }

    void refusedStartStaysIdle()
    {
        TapMaker taps;
        taps.refuses = true;
        GlobalKeyboardMonitorService service(taps.creator(), LocalKeyMonitor::add);
        // The slot is filled beforehand, so a refused start has to empty it and cannot pass by
        // leaving it alone.
        KeyTapBridge::handler = [](qint64) {};

        service.startListening([](qint64) {});
        QVERIFY(!service.isListening());
        QVERIFY(!KeyTapBridge::handler);

        taps.refuses = false;
        service.startListening([](qint64) {});
        QVERIFY(service.isListening());
    }

    void teardownEmptiesTheSlot()
    {
        TapMaker taps;
        auto service = std::make_unique<GlobalKeyboardMonitorService>(taps.creator(), LocalKeyMonitor::add);
        service->startListening([](qint64) {});
        // Destroyed while still listening, without a call to stopListening.
        service.reset();
        QVERIFY(!KeyTapBridge::handler);
    }

    // A start while locked, and locks that come and go while listening: the tap
    // reads the keys and drops them.
    void silentWhileTheSessionIsLocked()
    {
        TapMaker taps;
        FakeSessionLock lock;
        lock.setLocked(true);
        GlobalKeyboardMonitorService service(taps.creator(), LocalKeyMonitor::add, &lock);
        QList<qint64> received;
        service.startListening([&](qint64 keyCode) { received.append(keyCode); });
        QVERIFY(service.isListening());

        taps.last->press(49);
        // Waiting for the dispatch first shows that the key was handled, so an empty list means it
        // was dropped and not that it is still on its way.
        QTRY_COMPARE(taps.last->dispatchCount, 1);
        QVERIFY(received.isEmpty());

        lock.setLocked(false);
        taps.last->press(36);
        // Only 36 arrives: the 49 pressed under the lock is not delivered later.
        QTRY_COMPARE(received, QList<qint64>{36});

        lock.setLocked(true);
        taps.last->press(51);
        // The third press after 49 and 36, again read but not passed on.
        QTRY_COMPARE(taps.last->dispatchCount, 3);
        lock.setLocked(false);
        // Key code 0 is a key like the others and must not be taken for no key.
        taps.last->press(0);
        QTRY_COMPARE(received, (QList<qint64>{36, 0}));

        // A lock that changes while nothing listens finds no tap to hold.
        service.stopListening();
        lock.setLocked(true);
        lock.setLocked(false);
    }

    // Without a QGuiApplication there is no window to guard, and listening goes on.
    void noLocalMonitorWithoutGuiApplication() { QVERIFY(!LocalKeyMonitor::add()); }
};

// This main makes a QCoreApplication and no QGuiApplication, which the last test depends on.
QTEST_GUILESS_MAIN(GlobalKeyboardMonitorServiceTest)
#include "tst_GlobalKeyboardMonitorService.moc"
