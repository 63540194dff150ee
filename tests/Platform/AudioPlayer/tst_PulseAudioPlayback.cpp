/*
 * Plays generated sounds through SoundServerPlayerFactory, and once through AudioEngineService,
 * and compares what the sink played with the samples the files were made from. The sound files and
 * one running capture are shared by the tests, while each test that plays makes its own factory
 * and starts a SinkRecording just before the plays it counts. Qt Test runs the slots in the order
 * they are declared, so those that stop and start the server come last. Each of them has to start
 * the server again, as the shared capture and later tests depend on it.
 */
#include "AudioTestSupport.h"
#include "Platform/AudioPlayer/SoundServerPlayerFactory.h"
#include "Services/Audio/AudioEngineService.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>

using namespace AudioTestSupport;

namespace {

// Blocks until the script ends. A script that can't be started or crashes gives a negative result,
// so it counts as failure like any non-zero exit code.
bool soundServer(const char *command)
{
    return QProcess::execute(QStringLiteral(SOUND_SERVER_SCRIPT), {QString::fromLatin1(command)}) == 0;
}

// The residual is the share of the recording's energy left unexplained, whereas Occurrence
// measures against the sound's energy. The defaults stand for no fit: zero gains and everything
// unexplained.
struct TwoCopies {
    std::size_t offset = 0;
    std::size_t distance = 0;
    double firstGain = 0;
    double secondGain = 0;
    double residual = 1;
};

// Fits the recording after `start` as two copies of the sound, the second one
// `distance` samples later, choosing the distance that explains it best.
TwoCopies fitTwoCopies(const std::vector<float> &recording, std::size_t start, const std::vector<float> &sound,
                       std::size_t minDistance, std::size_t maxDistance)
{
    TwoCopies best;
    // The same window serves every distance, which keeps the residuals comparable. It reaches to
    // the end of the latest possible second copy: 2646 + 2645 = 5291 samples for a 60 ms sound.
    const std::size_t span = sound.size() + maxDistance;
    if (start + span > recording.size())
        return best;
    // The sound shifted by a delay, with silence around it. The test of i against delay comes
    // first because the unsigned subtraction would wrap.
    auto at = [&](std::size_t delay, std::size_t i) { return i >= delay && i - delay < sound.size() ? sound[i - delay] : 0.0f; };
    for (std::size_t distance = minDistance; distance <= maxDistance; ++distance) {
        // Sums for a least-squares fit of y = firstGain * a + secondGain * b, where a is the sound
        // at the start and b is the same sound shifted by the distance.
        double aa = 0, bb = 0, ab = 0, ay = 0, by = 0, yy = 0;
        for (std::size_t i = 0; i < span; ++i) {
            const double a = at(0, i);
            const double b = at(distance, i);
            const double y = recording[start + i];
            aa += a * a;
            bb += b * b;
            ab += a * b;
            ay += a * y;
            by += b * y;
            yy += y * y;
        }
        // Solves the two normal equations by Cramer's rule. At distance 0 both copies coincide and
        // the determinant is 0, so minDistance must be at least 1.
        const double determinant = aa * bb - ab * ab;
        const double firstGain = (ay * bb - by * ab) / determinant;
        const double secondGain = (by * aa - ay * ab) / determinant;
        // At the least-squares solution the squared error reduces to this form, which saves a
        // second pass over the window.
        const double error = yy - firstGain * ay - secondGain * by;
        const double residual = error / yy;
        if (residual < best.residual)
            best = {start, distance, firstGain, secondGain, residual};
    }
    return best;
}

} // namespace

// Plays through the real layer to the session's pipe sink and checks what it
// played against the decoded files.
class PulseAudioPlaybackTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory;
    SinkCapture capture;
    // The samples written to the two files, kept as the reference to search recordings for.
    std::vector<float> first;
    std::vector<float> second;

    QString file(const char *name) const { return directory.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(directory.isValid());
        // Different seeds keep the two sounds from being taken for each other. At amplitude 0.4
        // two overlapping copies stay below 0.8, so their mix doesn't clip.
        first = burst(11, 0.4f, 60);
        second = burst(12, 0.4f, 60);
        QVERIFY(writeAiff(file("first.aiff"), first));
        QVERIFY(writeAiff(file("second.aiff"), second));
        QVERIFY(startCapture(capture));
    }

    void cleanupTestCase() { capture.stop(); }

    void soundsComeOutWhole()
    {
        SoundServerPlayerFactory factory;
        auto player = factory.makePlayer(file("first.aiff"));
        auto other = factory.makePlayer(file("second.aiff"));
        QVERIFY(player && other);
        player->prepareToPlay();
        other->prepareToPlay();

        SinkRecording recording(capture);
        player->play();
        // Much longer than the 60 ms sound, so the plays stay apart and each can be matched on its
        // own.
        QTest::qWait(300);
        other->play();
        QTest::qWait(300);
        player->rewind();
        player->play();
        const std::vector<float> recorded = recording.stop();

        // Every sample of each file comes out unchanged, after idle and on the running stream.
        const auto firsts = findOccurrences(recorded, first);
        QVERIFY2(firsts.size() == 2 && isWhole(firsts[0]) && isWhole(firsts[1]), qPrintable(describe(firsts)));
        const auto seconds = findOccurrences(recorded, second);
        QVERIFY2(seconds.size() == 1 && isWhole(seconds[0]), qPrintable(describe(seconds)));
        // The order in the recording must be that of the plays: first, second, first.
        QVERIFY(firsts[0].offset < seconds[0].offset && seconds[0].offset < firsts[1].offset);
    }

    // PipeWire's Pulse service hands the sound to PipeWire itself; PulseAudio keeps it.
    void playsNativelyWherePipeWireRuns()
    {
        SoundServerPlayerFactory factory;
        QVERIFY(QTest::qWaitFor([&] { return factory.output().status().streamReady; }, 10000));
        QCOMPARE(factory.output().status().pipeWire, qgetenv("THRUMWICKS_SOUND_SERVER") == "pipewire");
    }

    void volumeScalesTheAmplitude()
    {
        // The same samples as first.aiff, in the directory given to ResourceLookup, so the
        // service's output can be searched for them.
        QVERIFY(writeAiff(file("mechanical_key_default.aiff"), first));
        AudioEngineService service(std::make_unique<SoundServerPlayerFactory>(), ResourceLookup(directory.path()));
        SinkRecording recording(capture);
        for (double volume : {1.0, 0.25, 1.0}) {
            service.play(QStringLiteral("mechanical_default"), volume);
            QTest::qWait(200);
        }
        const auto found = findOccurrences(recording.stop(), first);
        QVERIFY2(found.size() == 3, qPrintable(describe(found)));
        // Compared with a play at full volume, not with 1, so a constant scale in the service
        // cancels out: gains of 0.5 and 0.125 would pass as well.
        QVERIFY2(std::fabs(found[1].gain / found[2].gain - 0.25) < 0.025, qPrintable(describe(found)));
        QVERIFY2(std::fabs(found[0].gain / found[2].gain - 1.0) < 0.05, qPrintable(describe(found)));
    }

    void closePlaysOverlapAndMix()
    {
        SoundServerPlayerFactory factory;
        auto primer = factory.makePlayer(file("second.aiff"));
        auto player = factory.makePlayer(file("first.aiff"));
        auto other = factory.makePlayer(file("first.aiff"));
        QVERIFY(primer && player && other);

        SinkRecording recording(capture);
        // Gets the stream running, so that the overlapping pair doesn't meet a stream that is only
        // starting.
        primer->play();
        QTest::qWait(300);
        player->play();
        // About 441 samples between the copies, well inside the 110 to 2645 that are searched
        // below. findOccurrences can't be used for the pair, since it steps over a whole sound
        // length after each match.
        QThread::msleep(10);
        other->play();
        const std::vector<float> recorded = recording.stop();

        const auto primed = findOccurrences(recorded, second);
        QVERIFY2(primed.size() == 1, qPrintable(describe(primed)));
        // The sound starts loud on its first sample, and the running stream loses
        // nothing, so the first loud sample after the primer is where the first copy begins.
        const long start = firstAbove(recorded, 0.005f, primed[0].offset + second.size());
        // Also rejects the -1 that means nothing loud followed the primer.
        QVERIFY(start > 0);
        // The second play may come late on a busy machine; what matters is that the
        // two copies overlap, and the mix holds both unchanged.
        const TwoCopies mix = fitTwoCopies(recorded, std::size_t(start), first, sampleRate / 400, first.size() - 1);
        const QString text = QStringLiteral("distance %1 gains %2 %3 residual %4")
                                 .arg(mix.distance)
                                 .arg(mix.firstGain)
                                 .arg(mix.secondGain)
                                 .arg(mix.residual);
        QVERIFY2(std::fabs(mix.firstGain - 1.0) < 0.05 && std::fabs(mix.secondGain - 1.0) < 0.05, qPrintable(text));
        QVERIFY2(mix.residual < 1e-3, qPrintable(text));
    }

    void playsAfterTheStreamHasCorked()
    {
        SoundServerPlayerFactory factory;
        auto player = factory.makePlayer(file("first.aiff"));
        auto other = factory.makePlayer(file("second.aiff"));
        QVERIFY(player && other);

        SinkRecording recording(capture);
        player->play();
        // The pause gives the idle stream time to cork. Using the other sound afterwards keeps the
        // play under test distinct from the one before it.
        QTest::qWait(1800);
        other->play();
        const std::vector<float> recorded = recording.stop();

        const auto found = findOccurrences(recorded, second);
        QVERIFY2(found.size() == 1 && isWhole(found[0]), qPrintable(describe(found)));
    }

    void soundsAgainAfterTheServerRestarts()
    {
        SoundServerPlayerFactory factory;
        auto player = factory.makePlayer(file("first.aiff"));
        auto other = factory.makePlayer(file("second.aiff"));
        QVERIFY(player && other);
        {
            // Shows that the player sounds before the server goes away, so a later failure can be
            // put down to the restart.
            SinkRecording recording(capture);
            player->play();
            QCOMPARE(findOccurrences(recording.stop(), first).size(), std::size_t(1));
        }

        QVERIFY(soundServer("stop"));
        // The output has to notice the loss first; otherwise the plays below might still go to the
        // old connection.
        QVERIFY(QTest::qWaitFor([&] { return !factory.output().status().connected; }, 5000));
        // Plays while there is no server are lost, and each tries the server again.
        // Away as long as PipeWire takes to stop and start again.
        for (int i = 0; i < 3; ++i) {
            player->rewind();
            player->play();
            QTest::qWait(800);
        }
        QVERIFY(soundServer("start"));

        // A second after the server is back, with no key in between, keys sound.
        QTest::qWait(1000);
        // Made only now, so nothing from before or during the outage is counted. The plays use the
        // second sound, which a late play of the first can't be mistaken for.
        SinkRecording recording(capture);
        for (int i = 0; i < 2; ++i) {
            other->rewind();
            other->play();
            QTest::qWait(300);
        }
        const auto found = findOccurrences(recording.stop(), second);
        QVERIFY2(found.size() == 2 && isWhole(found[0]) && isWhole(found[1]), qPrintable(describe(found)));
    }

    // The factory and the player are made while no server runs, and the player must exist all the
    // same.
    void soundsOnceAServerAppears()
    {
        QVERIFY(soundServer("stop"));
        SoundServerPlayerFactory factory;
        auto player = factory.makePlayer(file("second.aiff"));
        QVERIFY(player);
        player->prepareToPlay();
        player->play();
        QTest::qWait(200);
        QVERIFY(soundServer("start"));
        // No play happens during this wait, so the stream has to become ready without one.
        QVERIFY(QTest::qWaitFor([&] { return factory.output().status().streamReady; }, 10000));

        SinkRecording recording(capture);
        for (int i = 0; i < 2; ++i) {
            player->rewind();
            player->play();
            QTest::qWait(300);
        }
        const auto found = findOccurrences(recording.stop(), second);
        // Asks only for two matches at the default correlation, not for whole sounds.
        QVERIFY2(found.size() == 2, qPrintable(describe(found)));
    }
};

// Runs on a QCoreApplication, which gives the waits an event loop without needing a display.
QTEST_GUILESS_MAIN(PulseAudioPlaybackTest)
#include "tst_PulseAudioPlayback.moc"
