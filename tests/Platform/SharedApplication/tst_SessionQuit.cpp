/*
 * Starts the probe as a child process, ends it by a signal or a command, and checks that it leaves
 * by the normal path. In the data-driven test the child's printed lines set the pace: the next
 * step is taken once the expected line has come. A normal exit with code 0 shows that the signal
 * did not kill the process outright, and the closing line shows that the locals of its main were
 * destroyed.
 */
#include "../../ProbeOutput.h"

#include <QProcess>
#include <QTest>

#include <csignal>

class SessionQuitTest : public QObject {
    Q_OBJECT

private slots:
    void sessionQuitEndsTheProcess_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("SIGTERM") << SIGTERM << QByteArray();
        QTest::newRow("SIGHUP") << SIGHUP << QByteArray();
        QTest::newRow("SIGINT") << SIGINT << QByteArray();
        // Signal number 0 selects the other branch of the test, which writes the command to the
        // child's stdin.
        QTest::newRow("end of session") << 0 << QByteArray("quit\n");
    }
    void sessionQuitEndsTheProcess()
    {
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, command);
        QProcess probe;
        probe.start(QStringLiteral(SESSION_QUIT_PROBE), {});
        QVERIFY(probe.waitForStarted());
        QVERIFY(nextLineIs(probe, "ready"));

        // The application's own quit is refused here, which the session's is not.
        probe.write("terminate\n");
        QVERIFY(nextLineIs(probe, "still running"));

        if (signalNumber)
            ::kill(probe.processId(), signalNumber);
        else
            probe.write(command);
        QVERIFY(probe.waitForFinished(5000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("cleaned up"));
    }

    // A quit signal while the process is still starting waits for the handler.
    void signalAtStartEndsTheProcessCleanly()
    {
        QProcess probe;
        probe.start(QStringLiteral(SESSION_QUIT_PROBE), {QStringLiteral("early")});
        QVERIFY(probe.waitForFinished(5000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        // Nothing has read "ready" here, so it may stand before this line in the output.
        QVERIFY(probe.readAllStandardOutput().trimmed().endsWith("cleaned up"));
    }
};

QTEST_GUILESS_MAIN(SessionQuitTest)
#include "tst_SessionQuit.moc"
