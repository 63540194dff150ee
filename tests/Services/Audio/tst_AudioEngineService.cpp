/*
 * Checks how sound ids lead to files and how the players of one sound take turns, judged by what a
 * fake player factory recorded. makeService gives the service that factory and a temporary
 * resource directory, which initTestCase has filled with empty files. The factory lists the paths
 * it was asked for and logs the players' calls as text, such as "Key.mp3:0 play". playedPlayers
 * reduces that log to the starts, whose order the rotation tests compare.
 */
#include "Platform/AudioPlayer/FakeAudioPlayerFactory.h"
#include "Services/Audio/AudioEngineService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The players' calls that started a sound, as "<file>:<number>".
QStringList playedPlayers(const QStringList &log)
{
    QStringList played;
    for (const QString &call : log) {
        // The ending with its space is five characters long, so "Key.mp3:0 play" becomes
        // "Key.mp3:0".
        if (call.endsWith(QLatin1String(" play")))
            played.append(call.chopped(5));
    }
    return played;
}

// Makes the parent directories as needed and leaves an empty file, which is enough because the
// fake players never need its content. False means that it could not be opened.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// The resource directory is shared by the tests, so a test that adds a file removes it before its
// last checks. A failed check would otherwise leave the file for later lookups to find.
class AudioEngineServiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir resources;
    // Owned by the service made last and replaced by each makeService call, so it may be read only
    // while that service lives.
    FakeAudioPlayerFactory *factory = nullptr;

    std::unique_ptr<AudioEngineService> makeService()
    {
        auto fakeFactory = std::make_unique<FakeAudioPlayerFactory>();
        // Taken before the move below, which leaves fakeFactory empty.
        factory = fakeFactory.get();
        return std::make_unique<AudioEngineService>(std::move(fakeFactory), ResourceLookup(resources.path()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(resources.isValid());
        QVERIFY(touch(resources.filePath(QStringLiteral("Sounds/system/Key.mp3"))));
        QVERIFY(touch(resources.filePath(QStringLiteral("Sounds/system/Coin Collecting.mp3"))));
        QVERIFY(touch(resources.filePath(QStringLiteral("mechanical_key_default.aiff"))));
    }

    void nothingIsMadeBeforeTheFirstPlay()
    {
        auto service = makeService();
        // The counts and player numbers expected in these tests rest on this size.
        QCOMPARE(service->poolSize, 4);
        QVERIFY(factory->requestedPaths.isEmpty());

        service->play(QStringLiteral("system_key"), 1.0);
        // The same path four times: one request to the factory for each player in the pool.
        QCOMPARE(factory->requestedPaths,
                 QStringList(4, resources.filePath(QStringLiteral("Sounds/system/Key.mp3"))));
        // Each player is prepared once when the pool is built, and the first play
        // rewinds, sets the volume and plays, in that order.
        QCOMPARE(factory->log, (QStringList{"Key.mp3:0 prepare", "Key.mp3:1 prepare", "Key.mp3:2 prepare",
                                            "Key.mp3:3 prepare", "Key.mp3:0 rewind", "Key.mp3:0 volume 1",
                                            "Key.mp3:0 play"}));
    }

    void rotation_data()
    {
        // Attempts to make a player are counted from 0.
        QTest::addColumn<QList<int>>("failingAttempts");
        QTest::addColumn<int>("plays");
        QTest::addColumn<QStringList>("played");

        // The fifth play comes round to the first player again.
        QTest::newRow("four players") << QList<int>{} << 5
                                      << QStringList{"Key.mp3:0", "Key.mp3:1", "Key.mp3:2", "Key.mp3:3", "Key.mp3:0"};
        // Attempt 1 fails, which leaves three players. They are numbered 0 to 2 by what was made,
        // not by attempt, so the fourth play is back at 0.
        QTest::newRow("one failed") << QList<int>{1} << 4
                                    << QStringList{"Key.mp3:0", "Key.mp3:1", "Key.mp3:2", "Key.mp3:0"};
        // Attempt 3 alone succeeds and its player gets number 0, which then serves each play.
        QTest::newRow("only the last made") << QList<int>{0, 1, 2} << 2 << QStringList{"Key.mp3:0", "Key.mp3:0"};
        QTest::newRow("none made") << QList<int>{0, 1, 2, 3} << 3 << QStringList{};
    }

    void rotation()
    {
        QFETCH(QList<int>, failingAttempts);
        QFETCH(int, plays);
        QFETCH(QStringList, played);

        auto service = makeService();
        // Has to come after makeService, which makes a new factory, and before the first play,
        // which builds the pool.
        factory->failingAttempts = QSet<int>(failingAttempts.begin(), failingAttempts.end());
        for (int i = 0; i < plays; ++i)
            service->play(QStringLiteral("system_key"), 0.5);
        QCOMPARE(playedPlayers(factory->log), played);
        // Exactly four attempts, once, even when every one failed.
        QCOMPARE(factory->requestedPaths.size(), 4);
    }

    void volumeIsClamped_data()
    {
        QTest::addColumn<double>("volume");
        // Text, because the log records volumes as text.
        QTest::addColumn<QString>("applied");

        QTest::newRow("above one") << 1.5 << "1";
        // Infinity is clamped like other values above one.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "1";
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("inside") << 0.25 << "0.25";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -0.2 << "0";
        // NaN compares false with every number, so a plain range check could let it through; it
        // has to end as silence.
        QTest::newRow("NaN") << std::nan("") << "0";
    }

    void volumeIsClamped()
    {
        QFETCH(double, volume);
        QFETCH(QString, applied);

        auto service = makeService();
        // Two plays reach two different players, which shows that the volume is set on each.
        service->play(QStringLiteral("system_key"), volume);
        service->play(QStringLiteral("system_key"), volume);
        QCOMPARE(factory->log.filter(QStringLiteral(" volume ")),
                 (QStringList{"Key.mp3:0 volume " + applied, "Key.mp3:1 volume " + applied}));
        // A silent or clamped play still starts its player and moves the rotation on.
        QCOMPARE(playedPlayers(factory->log), (QStringList{"Key.mp3:0", "Key.mp3:1"}));
    }

    void silentIdsAreNeverLookedUpAgain()
    {
        auto service = makeService();
        // This id has no file to play, so the factory must not be asked for a player, either now
        // or on the second play.
        service->play(QStringLiteral("mechanical_return"), 1.0);
        service->play(QStringLiteral("mechanical_return"), 1.0);
        QVERIFY(factory->requestedPaths.isEmpty());

        // A file found in neither place leaves the id silent, even once the file appears.
        const QString late = resources.filePath(QStringLiteral("typewriter_key_space.aiff"));
        service->play(QStringLiteral("typewriter_space"), 1.0);
        // The file appears only after the first lookup has failed. The second play must rely on
        // that remembered result and still request nothing.
        QVERIFY(touch(late));
        service->play(QStringLiteral("typewriter_space"), 1.0);
        QFile::remove(late);
        QVERIFY(factory->requestedPaths.isEmpty());
        QVERIFY(factory->log.isEmpty());
    }

    void resolvesTheRootBeforeTheSystemDirectory_data()
    {
        QTest::addColumn<QString>("soundID");
        // Files to add at the root for this row only; those from initTestCase are there in each
        // row.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");

        QTest::newRow("only in Sounds/system") << "system_coin_collecting" << QStringList{}
                                               << "Sounds/system/Coin Collecting.mp3";
        // The same name now exists in both places, and the root has to win.
        QTest::newRow("in both") << "system_coin_collecting" << QStringList{"Coin Collecting.mp3"}
                                 << "Coin Collecting.mp3";
        QTest::newRow("only at the root") << "mechanical_default" << QStringList{} << "mechanical_key_default.aiff";
    }

    void resolvesTheRootBeforeTheSystemDirectory()
    {
        QFETCH(QString, soundID);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);

        // The files must be there before the play, since the lookup happens then.
        for (const QString &file : files)
            QVERIFY(touch(resources.filePath(file)));
        auto service = makeService();
        service->play(soundID, 1.0);
        for (const QString &file : files)
            QFile::remove(resources.filePath(file));
        // value(0) gives an empty string when nothing was requested, so the comparison fails
        // instead of the index running past the end.
        QCOMPARE(factory->requestedPaths.value(0), resources.filePath(expected));
    }

    // Reading ahead builds no pool: the first play still makes the id's players,
    // and ids without a file, or whose pool exists, are not read.
    void preparingReadsFilesButBuildsNoPool()
    {
        auto service = makeService();
        // Of these three ids only the first has a file, so one path is expected.
        service->prepareSounds({QStringLiteral("system_key"), QStringLiteral("mechanical_return"),
                                QStringLiteral("not_in_the_catalogue")});
        QCOMPARE(factory->preparedPaths, QStringList{resources.filePath(QStringLiteral("Sounds/system/Key.mp3"))});
        QVERIFY(factory->requestedPaths.isEmpty());
        QVERIFY(factory->log.isEmpty());

        service->play(QStringLiteral("system_key"), 1.0);
        QCOMPARE(factory->requestedPaths.size(), 4);
        // The pool exists by now, so the count of prepared paths stays at one.
        service->prepareSounds({QStringLiteral("system_key")});
        QCOMPARE(factory->preparedPaths.size(), 1);
    }

    void eachIdHasItsOwnPoolAndIndex()
    {
        auto service = makeService();
        service->play(QStringLiteral("system_key"), 1.0);
        service->play(QStringLiteral("system_key"), 1.0);
        service->play(QStringLiteral("mechanical_default"), 1.0);
        service->play(QStringLiteral("system_key"), 1.0);
        service->play(QStringLiteral("mechanical_default"), 1.0);
        // The system_key players go on from 1 to 2 although another sound came between them, so
        // the turns are kept per id.
        QCOMPARE(playedPlayers(factory->log), (QStringList{"Key.mp3:0", "Key.mp3:1", "mechanical_key_default.aiff:0",
                                                           "Key.mp3:2", "mechanical_key_default.aiff:1"}));
        // Two pools of four players each.
        QCOMPARE(factory->requestedPaths.size(), 8);
    }
};

QTEST_GUILESS_MAIN(AudioEngineServiceTest)
#include "tst_AudioEngineService.moc"
