/*
 * Drives a KeyEventTapSource by hand through a fake tap, checking when a waiting key press is
 * dispatched and when the source stops watching. Results are read from the callback's list,
 * emptied before each test, and from the fake's dispatch count.
 */
#include "Platform/KeyEvents/FakeKeyEventTap.h"
#include "Platform/KeyEvents/KeyEventTapSource.h"

#include <QTest>

namespace {

QList<qint64> received;

void collect(qint64 keyCode)
{
    received.append(keyCode);
}

} // namespace

class KeyEventTapSourceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { received.clear(); }

    void dispatchesOnlyWhileInMainLoop()
    {
        FakeKeyEventTap tap(collect);
        tap.setEnabled(true);
        KeyEventTapSource source(tap);

        // Pressed before the source joins the loop, 49 must wait in the tap and still arrive once
        // the source is added.
        tap.press(49);
        QCoreApplication::processEvents();
        QCOMPARE(tap.dispatchCount, 0);

        source.addToMainLoop();
        QTRY_COMPARE(received, QList<qint64>{49});

        source.removeFromMainLoop();
        tap.press(36);
        QCoreApplication::processEvents();
        QCOMPARE(received, QList<qint64>{49});
    }

    // A dead connection stays readable; watching it would spin the loop.
    void stopsWatchingATapThatCannotListen()
    {
        FakeKeyEventTap tap(collect);
        KeyEventTapSource source(tap);
        source.addToMainLoop();

        tap.breakConnection();
        QTRY_COMPARE(tap.dispatchCount, 1);
        // A source still watching the readable connection would dispatch again on these turns and
        // raise the count above 1.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(tap.dispatchCount, 1);

        source.addToMainLoop();
        QCoreApplication::processEvents();
        QCOMPARE(tap.dispatchCount, 1);
    }
};

QTEST_GUILESS_MAIN(KeyEventTapSourceTest)
#include "tst_KeyEventTapSource.moc"
