// The settings store in a process of its own (settings_write_probe), ended the ways
// a session ends it.
#include "../../ProbeOutput.h"
#include "../../TestSession.h"
#include "SettingsRecord.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

class SettingsWriteProcessTest : public QObject {
    Q_OBJECT

    static QString settingsFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Thrumwicks/Thrumwicks.conf");
    }

    static std::optional<int> storedRecord()
    {
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        return SettingsRecord::number(settings.value(SettingsRecord::key).toByteArray());
    }


private slots:
    void initTestCase()
    {
        QVERIFY2(inPrivateTestSession(), "run it under tests/harness/with-servers, which gives it a private HOME");
    }

    void init() { QFile::remove(settingsFile()); }

    // The disk is held up while the quit comes: the process still writes the newest
    // record before it ends, however it is asked to.
    void quitWritesWhatIsPending_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("SIGTERM") << QByteArray();
        QTest::newRow("end of session") << QByteArray("quit\n");
        QTest::newRow("own quit") << QByteArray("exit\n");
    }
    void quitWritesWhatIsPending()
    {
        QFETCH(QByteArray, command);
        QProcess probe;
        probe.start(QStringLiteral(SETTINGS_WRITE_PROBE), {});
        QVERIFY(probe.waitForStarted());
        probe.write("set 1\n");
        QVERIFY(nextLineIs(probe, "set 1"));
        QTRY_COMPARE_WITH_TIMEOUT(storedRecord(), std::optional(1), 10000);

        QLockFile diskBusy(settingsFile() + QStringLiteral(".lock"));
        QVERIFY(diskBusy.tryLock());
        probe.write("set 2\nset 3\n");
        QVERIFY(nextLineIs(probe, "set 2"));
        QVERIFY(nextLineIs(probe, "set 3"));
        if (command.isEmpty())
            ::kill(probe.processId(), SIGTERM);
        else
            probe.write(command);
        diskBusy.unlock();

        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(storedRecord(), std::optional(3));
    }

    // Killed at any moment while writing, the file holds one whole record.
    void killMidWriteLeavesAWholeRecord()
    {
        for (int round = 0; round < 12; ++round) {
            QProcess probe;
            probe.start(QStringLiteral(SETTINGS_WRITE_PROBE), {});
            QVERIFY(probe.waitForStarted());
            probe.write("flood\n");
            QVERIFY(nextLineIs(probe, "flooding"));
            QTest::qWait(QRandomGenerator::global()->bounded(50, 400));
            probe.kill();
            QVERIFY(probe.waitForFinished(10000));

            // The first round may end before any write finished; later rounds keep an older one.
            if (round == 0 && !QFile::exists(settingsFile()))
                continue;
            QVERIFY2(storedRecord().has_value(), qPrintable(QStringLiteral("round %1").arg(round)));
        }
        QVERIFY(storedRecord().has_value());
    }
};

QTEST_GUILESS_MAIN(SettingsWriteProcessTest)
#include "tst_SettingsWriteProcess.moc"
