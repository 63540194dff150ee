/*
 * Checks the X11 tap on a display that does not open and on a private Xvfb server that is shut
 * down while the tap listens. A key travels from xdotool through that server, the tap and the
 * source's event loop into the shared list, which is emptied before each test.
 */
#include "Platform/KeyEvents/KeyEventTapSource.h"
#include "Platform/KeyEvents/X11KeyEventTap.h"

#include <QProcess>
#include <QTest>

namespace {

QList<qint64> received;

void collect(qint64 keyCode)
{
    received.append(keyCode);
}

} // namespace

// Runs against an X server of its own, so that the server can go away mid-test.
// It must not reset when its last client leaves, as the probe's connection does.
class X11KeyEventTapTest : public QObject {
    Q_OBJECT

private slots:
    void init() { received.clear(); }

    void refusesADisplayThatDoesNotOpen()
    {
        const QByteArray nowhere = ":4711";
        QVERIFY(!X11KeyEventTap::displayOpens(nowhere));
        QVERIFY(!X11KeyEventTap::canListenOn(nowhere));
        QVERIFY(!X11KeyEventTap::create(collect, nowhere));
    }

    void survivesTheServerGoingAway()
    {
        QProcess server;
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QVERIFY(server.waitForStarted());
        QVERIFY(server.waitForReadyRead(10000));
        // With -displayfd 1 Xvfb picks a free display number and prints it on standard output once
        // it is ready. Waiting for that output therefore also waits for the server; a printed 5
        // gives ":5".
        const QByteArray display = ':' + server.readLine().trimmed();

        QVERIFY(X11KeyEventTap::canListenOn(display));
        const auto tap = X11KeyEventTap::create(collect, display);
        QVERIFY(tap);
        tap->setEnabled(true);
        KeyEventTapSource source(*tap);
        source.addToMainLoop();

        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only xdotool's environment names the private server, so the key cannot land on the
        // display the test was started from.
        environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(display));
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(xdotool.waitForFinished());
        QTRY_COMPARE(received, QList<qint64>{36});
        QVERIFY(tap->canListen());

        server.terminate();
        QVERIFY(server.waitForFinished());
        // The loss is noticed while the event loop runs, hence the polling. The list must still
        // hold just the one key: a broken connection is not a key press.
        QTRY_VERIFY(!tap->canListen());
        QCOMPARE(received, QList<qint64>{36});
    }
};

QTEST_GUILESS_MAIN(X11KeyEventTapTest)
#include "tst_X11KeyEventTap.moc"
