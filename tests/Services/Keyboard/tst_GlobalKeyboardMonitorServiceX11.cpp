#include "Platform/KeyEvents/SessionKeyEventTap.h"
#include "Platform/SessionLock/FakeSessionLock.h"
#include "Services/Keyboard/GlobalKeyboardMonitorService.h"
#include "Services/Keyboard/KeyTapBridge.h"

#include "../../XdoTool.h"

#include <QKeyEvent>
#include <QTest>
#include <QWindow>

namespace {

class KeyWindow : public QWindow {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

// The service as the application builds it, on the test's own X server.
class GlobalKeyboardMonitorServiceX11Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        received.clear();
        service = std::make_unique<GlobalKeyboardMonitorService>();
    }

    void cleanup() { service.reset(); }

    void keysArriveAsKeyCodes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("keyCode");
        QTest::newRow("Space") << "space" << qint64(49);
        QTest::newRow("Return") << "Return" << qint64(36);
        QTest::newRow("keypad Enter") << "KP_Enter" << qint64(76);
        QTest::newRow("BackSpace") << "BackSpace" << qint64(51);
        QTest::newRow("Delete") << "Delete" << qint64(117);
        QTest::newRow("Tab") << "Tab" << qint64(48);
        QTest::newRow("letter") << "j" << qint64(38);
        QTest::newRow("arrow") << "Up" << qint64(126);
        QTest::newRow("Escape") << "Escape" << qint64(53);
    }

    void keysArriveAsKeyCodes()
    {
        QFETCH(QString, key);
        QFETCH(qint64, keyCode);
        listen();
        QVERIFY(pressKey(key));
        QTRY_COMPARE(received, QList<qint64>{keyCode});
    }

    // Each is followed by a letter: once the letter is in, the modifier had its turn.
    void modifiersAloneSendNothing_data()
    {
        QTest::addColumn<QString>("modifier");
        QTest::newRow("Shift") << "Shift_L";
        QTest::newRow("Control") << "Control_L";
        QTest::newRow("Alt") << "Alt_L";
        QTest::newRow("Super") << "Super_L";
        QTest::newRow("AltGr") << "ISO_Level3_Shift";
    }

    void modifiersAloneSendNothing()
    {
        QFETCH(QString, modifier);
        listen();
        QVERIFY(pressKey(modifier));
        QVERIFY(pressKey(QStringLiteral("a")));
        QTRY_COMPARE(received, QList<qint64>{0});
    }

    void heldKeyRepeatsUntilReleased()
    {
        listen();
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("space")}));
        QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 4, 5000);
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("space")}));
        QVERIFY(std::all_of(received.begin(), received.end(), [](qint64 keyCode) { return keyCode == 49; }));

        // A span of many repeat intervals; one repeat may still have been due when
        // the release came in.
        const qsizetype atRelease = received.size();
        QTest::qWait(500);
        QVERIFY(received.size() <= atRelease + 1);
    }

    // The server does not repeat Num Lock, so holding it sounds once, like any key
    // the keyboard map leaves without repeat.
    void heldKeyTheServerDoesNotRepeatSoundsOnce()
    {
        listen();
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("Num_Lock")}));
        QTRY_COMPARE(received, QList<qint64>{71});
        QTest::qWait(1000);
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("Num_Lock")}));
        QCOMPARE(received, QList<qint64>{71});
    }

    void secondStartKeepsTheFirstHandler()
    {
        listen();
        QList<qint64> second;
        service->startListening([&](qint64 keyCode) { second.append(keyCode); });
        QVERIFY(service->isListening());
        QVERIFY(pressKey(QStringLiteral("space")));
        QTRY_COMPARE(received, QList<qint64>{49});
        QVERIFY(second.isEmpty());
    }

    // The keys sent while stopped are the server's past by the time a new start
    // hears the next one.
    void nothingArrivesAfterStop()
    {
        listen();
        QVERIFY(pressKey(QStringLiteral("space")));
        QTRY_COMPARE(received, QList<qint64>{49});

        service->stopListening();
        QVERIFY(!service->isListening());
        QVERIFY(!KeyTapBridge::handler);
        QVERIFY(pressKey(QStringLiteral("Return")));

        QList<qint64> later;
        service->startListening([&](qint64 keyCode) { later.append(keyCode); });
        QVERIFY(pressKey(QStringLiteral("Tab")));
        QTRY_COMPARE(later, QList<qint64>{48});
        QCOMPARE(received, QList<qint64>{49});
    }

    // A key held down when the screen locks repeats no more, and after the unlock
    // only keys pressed anew sound.
    void lockStopsAHeldKey()
    {
        FakeSessionLock lock;
        service = std::make_unique<GlobalKeyboardMonitorService>(createSessionKeyEventTap, LocalKeyMonitor::add,
                                                                 &lock);
        listen();
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("space")}));
        QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 2, 5000);
        lock.setLocked(true);
        const qsizetype atLock = received.size();
        QVERIFY(pressKey(QStringLiteral("Return")));
        QTest::qWait(500);
        QCOMPARE(received.size(), atLock);

        lock.setLocked(false);
        QTest::qWait(500);
        QCOMPARE(received.size(), atLock);
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("space")}));
        QVERIFY(pressKey(QStringLiteral("Tab")));
        QTRY_COMPARE(received.size(), atLock + 1);
        QCOMPARE(received.last(), qint64(48));
    }

    // The tap hears every key, and the window gets its keys while listening and
    // after. X delivers the window's keys in order.
    void ownWindowKeysArriveAndAreHeard()
    {
        KeyWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        listen();
        QVERIFY(pressKey(QStringLiteral("a")));
        QTRY_COMPARE(received, QList<qint64>{0});
        QTRY_COMPARE(window.keys, QList<int>{Qt::Key_A});

        service->stopListening();
        QVERIFY(pressKey(QStringLiteral("b")));
        QTRY_COMPARE(window.keys, (QList<int>{Qt::Key_A, Qt::Key_B}));
    }

private:
    void listen()
    {
        service->startListening([this](qint64 keyCode) { received.append(keyCode); });
        QVERIFY(service->isListening());
    }

    std::unique_ptr<GlobalKeyboardMonitorService> service;
    QList<qint64> received;
};

QTEST_MAIN(GlobalKeyboardMonitorServiceX11Test)
#include "tst_GlobalKeyboardMonitorServiceX11.moc"
