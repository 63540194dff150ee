// The output stream through what upsets it (underflows, stalls of the program and
// of the server, the cork at the idle moment, new buffer lengths), on the real
// sound server, heard through a pipe sink that writes exactly what it plays.
#include "AudioTestSupport.h"
#include "Platform/AudioPlayer/SoundServerPlayerFactory.h"
#include "common/SinkCapture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cmath>

using namespace AudioTestSupport;
using namespace std::chrono_literals;

namespace {

// Whether the server has the stream corked: its own view, from its list of sink
// inputs, where a stream played natively through PipeWire is listed by its node.
std::optional<bool> serverCorked(const AudioOutputStatus &status)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000))
        return std::nullopt;
    const QString listing = QString::fromLocal8Bit(pactl.readAllStandardOutput());
    qsizetype at = -1;
    if (status.pipeWire) {
        const qsizetype node = listing.indexOf(QStringLiteral("object.id = \"%1\"\n").arg(status.nodeId));
        if (node >= 0)
            at = listing.lastIndexOf(QStringLiteral("Sink Input #"), node);
    } else {
        at = listing.indexOf(QStringLiteral("Sink Input #%1\n").arg(status.sinkInputIndex));
    }
    if (at < 0)
        return std::nullopt;
    const QRegularExpressionMatch corked =
        QRegularExpression(QStringLiteral("Corked: (yes|no)")).match(listing, at);
    if (!corked.hasMatch())
        return std::nullopt;
    return corked.captured(1) == QLatin1String("yes");
}

// Stops this process for a while, from outside, as a busy machine may.
void stallThisProcess(int milliseconds)
{
    QProcess::startDetached(QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("kill -STOP %1; sleep %2; kill -CONT %1")
                                                       .arg(getpid())
                                                       .arg(milliseconds / 1000.0)});
    // Stopped before this returns, and going on after.
    QThread::msleep(std::max(200, milliseconds * 2));
}

void stallTheServer(int milliseconds)
{
    QProcess pids;
    pids.start(QStringLiteral(SOUND_SERVER_SCRIPT), {QStringLiteral("pids")});
    pids.waitForFinished(10000);
    const QStringList list = QString::fromLatin1(pids.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -STOP %1; sleep %2; kill -CONT %1")
                                                                        .arg(list.join(u' '))
                                                                        .arg(milliseconds / 1000.0)});
}

// Every sound is heard, but those the test broke itself by stopping this process
// while they played: what was left of them may be too little to be found. One that
// is not whole must have been broken so, or by an underflow the server reported (a
// busy machine may let the stream run dry), and by nothing else.
void checkHeard(const std::vector<Occurrence> &found, int plays, int brokenByTheTest, const AudioOutput &output)
{
    QVERIFY2(int(found.size()) <= plays && int(found.size()) >= plays - brokenByTheTest, qPrintable(describe(found)));
    const auto broken = std::count_if(found.begin(), found.end(), [](const Occurrence &o) { return !isWhole(o); });
    const int underflows = output.status().underflows;
    QVERIFY2(broken <= brokenByTheTest + underflows,
             qPrintable(QStringLiteral("%1 underflows; %2").arg(underflows).arg(describe(found))));
}

} // namespace

class PulseAudioStreamTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory;
    std::vector<float> sound;
    QString soundPath;

    // What the pipe sink played from the given sample on, as floats.
    static std::vector<float> played(const SinkCapture &capture, std::size_t from)
    {
        std::vector<float> samples;
        for (std::int16_t sample : capture.samplesFrom(from, capture.size()))
            samples.push_back(sample / 32768.0f);
        return samples;
    }

    // A player of the key sound, once the factory's stream is ready.
    std::unique_ptr<AudioPlayer> readyPlayer(SoundServerPlayerFactory &factory) const
    {
        auto player = factory.makePlayer(soundPath);
        if (!QTest::qWaitFor([&] { return factory.output().status().streamReady; }, 10000))
            return nullptr;
        return player;
    }

    // Idle at last: the output and the server agree that the stream is corked.
    static void checkCorkedOnBothSides(const AudioOutput &output)
    {
        QVERIFY2(QTest::qWaitFor([&] { return output.status().corked; }, 10000), "the output never corked");
        const AudioOutputStatus status = output.status();
        QVERIFY(status.streamReady);
        QVERIFY(QTest::qWaitFor([&] { return serverCorked(status) == true; }, 10000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(directory.isValid());
        sound = burst(21, 0.4f, 60);
        soundPath = directory.filePath(QStringLiteral("key.aiff"));
        QVERIFY(writeAiff(soundPath, sound));
    }

    // Each row upsets the stream, then plays keys on it running and after it has
    // corked: every one is heard, and whole unless an underflow broke it.
    void everyKeySoundsAfterTheStreamWasUpset_data()
    {
        QTest::addColumn<QString>("upset");
        QTest::newRow("the program stalls during a sound") << "stall program";
        QTest::newRow("the server stalls while the stream runs") << "stall server";
        QTest::newRow("the program stalls while idle") << "stall program idle";
        QTest::newRow("a run of keys, then three close ones near the cork") << "runs";
    }
    void everyKeySoundsAfterTheStreamWasUpset()
    {
        QFETCH(QString, upset);
        SinkCapture capture;
        QVERIFY(capture.start());
        SoundServerPlayerFactory factory;
        std::vector<std::unique_ptr<AudioPlayer>> players;
        for (int i = 0; i < 4; ++i)
            players.push_back(factory.makePlayer(soundPath));
        QVERIFY(QTest::qWaitFor([&] { return factory.output().status().streamReady; }, 10000));
        const std::size_t from = capture.size();
        int plays = 0;
        auto play = [&] { players[plays++ % players.size()]->play(); };

        if (upset == QLatin1String("stall program")) {
            play();
            QThread::msleep(20);
            stallThisProcess(100);
        } else if (upset == QLatin1String("stall server")) {
            // Once the sound has been played: what the server held when it stopped is
            // its own to lose (PipeWire drops the cycle it was in).
            play();
            QThread::msleep(150);
            stallTheServer(150);
        } else if (upset == QLatin1String("stall program idle")) {
            play();
            QTest::qWait(1500);
            stallThisProcess(150);
        } else {
            for (int i = 0; i < 8; ++i) {
                play();
                QTest::qWait(250);
            }
            QTest::qWait(750);
            for (int i = 0; i < 3; ++i) {
                play();
                QTest::qWait(100);
            }
        }
        QTest::qWait(300);
        // Keys on the running stream, then each after the stream has corked.
        for (int i = 0; i < 3; ++i) {
            play();
            QTest::qWait(150);
        }
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(1500);
            play();
        }
        QTest::qWait(400);

        // The program stopped in the middle of the first sound, which the server could
        // not have whole; the underflow it caused is counted for it.
        const bool stoppedInASound = upset == QLatin1String("stall program");
        checkHeard(findOccurrences(played(capture, from), sound), plays, stoppedInASound ? 1 : 0, factory.output());
        if (stoppedInASound)
            QVERIFY(factory.output().status().underflows >= 1);
        QCOMPARE(factory.output().status().stuckStreams, 0);
        checkCorkedOnBothSides(factory.output());
        capture.stop();
    }

    // Bursts of keys 30 ms apart, each on the next of four players, as the
    // service plays them: every one is heard, whole, and no two closer than two
    // thirds of the time between their keys (less 6 ms for where the server's reads
    // fall), however long each waited for its place. Over a long quiet sound every
    // key waits, for the server's next request or for its word on where it reads.
    void everyKeyOfABurstSounds_data()
    {
        QTest::addColumn<bool>("overASound");
        QTest::newRow("alone") << false;
        QTest::newRow("over a long quiet sound") << true;
    }

    void everyKeyOfABurstSounds()
    {
        QFETCH(bool, overASound);
        const std::vector<float> click = burst(22, 0.4f, 20);
        const QString clickPath = directory.filePath(QStringLiteral("click.aiff"));
        QVERIFY(writeAiff(clickPath, click));
        const QString humPath = directory.filePath(QStringLiteral("hum.aiff"));
        QVERIFY(writeAiff(humPath, burst(23, 0.005f, 2500)));
        SinkCapture capture;
        QVERIFY(capture.start());
        SoundServerPlayerFactory factory;
        std::vector<std::unique_ptr<AudioPlayer>> players;
        for (int i = 0; i < 4; ++i)
            players.push_back(factory.makePlayer(clickPath));
        auto hum = factory.makePlayer(humPath);
        QVERIFY(QTest::qWaitFor([&] { return factory.output().status().streamReady; }, 10000));
        const SinkRecording recording(capture);
        // The very first sound of a stream may start late, while the server sets its
        // sink up for the stream, and sounds played on time after it would overlap
        // it: the bursts begin once it has been heard.
        players[0]->play();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const std::vector<float> heard = recording.samples();
                const long onset = firstAbove(heard, 0.01f);
                return onset >= 0 && heard.size() >= std::size_t(onset) + click.size();
            },
            10000));
        constexpr int plays = 50;
        for (int round = 0; round < 3; ++round) {
            if (overASound) {
                hum->play();
                QThread::msleep(100);
            }
            for (int i = 0; i < plays; ++i) {
                players[std::size_t(i) % players.size()]->play();
                QThread::msleep(30);
            }
            QTest::qWait(overASound ? 2500 : 1500);
        }
        const std::vector<Occurrence> found = findOccurrences(recording.stop(), click);
        checkHeard(found, 1 + 3 * plays, 0, factory.output());
        const std::size_t closest = sampleRate * 30 * 2 / 3 / 1000 - sampleRate * 6 / 1000;
        for (std::size_t i = 1; i < found.size(); ++i)
            QVERIFY2(found[i].offset - found[i - 1].offset >= closest, qPrintable(describe(found)));
        capture.stop();
    }

    // A play at the moment the stream corks finds it either still running or
    // corked, never in between: plays swept across that moment all sound, and both
    // sides of it were met.
    void aPlayThatMeetsTheCorkStillSounds()
    {
        SinkCapture capture;
        QVERIFY(capture.start());
        AudioOutputSettings settings;
        settings.idleBeforeCork = 100ms;
        SoundServerPlayerFactory factory(settings);
        auto player = readyPlayer(factory);
        QVERIFY(player);
        const std::size_t from = capture.size();
        // The stream corks about 100 ms after the 60 ms sound, less what it has queued.
        constexpr int plays = 40;
        for (int i = 0; i < plays; ++i) {
            player->play();
            QThread::usleep(140000 + 1000 * i);
        }
        QTest::qWait(400);

        checkHeard(findOccurrences(played(capture, from), sound), plays, 0, factory.output());
        const int uncorks = factory.output().status().uncorks;
        QVERIFY2(uncorks > 1 && uncorks < plays, qPrintable(QString::number(uncorks)));
        checkCorkedOnBothSides(factory.output());
        capture.stop();
    }

    // An underflow doubles the target length, on a new stream made while nothing
    // sounds; a clean stretch of playing halves it again, down to the shortest.
    void theBufferGrowsOnUnderflowAndComesBack()
    {
        SinkCapture capture;
        QVERIFY(capture.start());
        AudioOutputSettings settings;
        settings.cleanBeforeShrink = 1500ms;
        SoundServerPlayerFactory factory(settings);
        const AudioOutput &output = factory.output();
        auto player = readyPlayer(factory);
        QVERIFY(player);
        const std::size_t from = capture.size();
        if (output.status().pipeWire)
            QSKIP("PipeWire's own stream has no queue to grow");
        const auto shortest = std::uint32_t(settings.shortestTarget.count());
        QCOMPARE(output.status().targetLengthUsec, shortest);

        int plays = 0;
        player->play();
        ++plays;
        QThread::msleep(20);
        stallThisProcess(100);
        QVERIFY(output.status().underflows >= 1);
        bool grew = false;
        bool cameBack = false;
        QElapsedTimer clock;
        clock.start();
        // Keys keep the stream running, so that it can be clean for a while.
        while (!cameBack && clock.elapsed() < 30000) {
            player->play();
            ++plays;
            QTest::qWait(250);
            const AudioOutputStatus status = output.status();
            grew = grew || status.targetLengthUsec > shortest;
            cameBack = grew && status.targetLengthUsec == shortest && status.wantedTargetLengthUsec == shortest;
        }
        QVERIFY2(grew && cameBack, qPrintable(QString::number(output.status().targetLengthUsec)));
        QVERIFY(output.status().streamsMade >= 3);
        QTest::qWait(400);

        // The first sound was stopped in the middle.
        checkHeard(findOccurrences(played(capture, from), sound), plays, 1, output);
        capture.stop();
    }
};

QTEST_GUILESS_MAIN(PulseAudioStreamTest)
#include "tst_PulseAudioStream.moc"
