// The real program with its real parts: keys typed on a private X server, sounds
// recorded from a private sound server's null sink.
#include "AudioTestSupport.h"
#include "Core/Models/AppSoundLibrary.h"
#include "Platform/AudioPlayer/SampleBuffer.h"
#include "Platform/AudioPlayer/SoundDecoder.h"
#include "Platform/ResourceLookup/ResourceLookup.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "ProgramUnderTest.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The two sounds come from different packs, so that a recording can be told to hold one and not
// the other.
const QString generalSound = QStringLiteral("mechanical_default");
const QString spaceSound = QStringLiteral("soft_touch_space");
// The reference samples are decoded at file level, so this is also the gain expected in the
// recording.
constexpr double volume = 0.8;
constexpr int rate = SampleBuffer::sampleRate;
using ProgramUnderTest::onsets;

QJsonObject settingsRecord()
{
    // A complete record, which replaces the one an earlier test stored. The quiet hours, 1320 to
    // 480 in minutes of the day, are 22:00 to 08:00 across midnight, but switched off here.
    return {
        {"isSoundEnabled", true},
        {"masterVolume", volume},
        {"selectedSoundID", generalSound},
        {"spaceSpecialSoundID", spaceSound},
        {"returnSpecialSoundID", QJsonValue::Null},
        {"deleteSpecialSoundID", QJsonValue::Null},
        {"launchAtLogin", false},
        {"runInBackground", true},
        {"preferredAppearance", "system"},
        {"isDoNotDisturbEnabled", false},
        {"doNotDisturbStartMinutes", 1320},
        {"doNotDisturbEndMinutes", 480},
        {"hasShownInitialPermissionPrompt", true},
        {"preferredLanguage", "en"},
    };
}

// Both stay 0 when no lag fits into the recording or none correlates positively, which then fails
// the tests' threshold of 0.9.
struct Match {
    double correlation = 0; // normalised, at the best lag
    double gain = 0;        // of the recording against the file there
};

// How well the recording around an onset matches a sound's decoded samples.
Match match(const std::vector<float> &recording, size_t onset, const std::vector<float> &sound)
{
    // The first 0.1 s is enough to tell the sounds apart and ends well before the next key, 0.4 s
    // later. A shorter sound is compared whole.
    const size_t length = std::min<size_t>(sound.size(), rate / 10);
    double soundEnergy = 0;
    for (size_t i = 0; i < length; ++i)
        soundEnergy += double(sound[i]) * sound[i];
    Match best;
    // An onset is the first sample above the silence threshold, so a sound with a soft beginning
    // really starts earlier. The search runs from 50 ms before to 10 ms after it, and stops at 0
    // because an unsigned difference would wrap around.
    const size_t from = onset > size_t(rate / 20) ? onset - rate / 20 : 0;
    for (size_t lag = from; lag <= onset + rate / 100 && lag + length <= recording.size(); ++lag) {
        double product = 0;
        double energy = 0;
        for (size_t i = 0; i < length; ++i) {
            product += double(recording[lag + i]) * sound[i];
            energy += double(recording[lag + i]) * recording[lag + i];
        }
        // Dividing by both energies makes the result independent of loudness. A recording of
        // exactly 0.8 times the sound, whose energy is E, gives product 0.8 E and energy 0.64 E:
        // correlation 0.8 E / sqrt(0.64 E * E) = 1 and gain 0.8. Pure silence has no energy and
        // counts as 0 instead of dividing by zero.
        const double correlation = energy > 0 ? product / std::sqrt(energy * soundEnergy) : 0;
        if (correlation > best.correlation)
            best = {correlation, product / soundEnergy};
    }
    return best;
}

bool soundServer(const char *command)
{
    // Blocks until the script ends. A script that cannot start or crashes yields a negative code,
    // so it counts as failure too.
    return QProcess::execute(QStringLiteral(SOUND_SERVER_SCRIPT), {QString::fromLatin1(command)}) == 0;
}

// The onsets in seconds into the recording, for a failure message.
QString describeOnsets(const std::vector<size_t> &starts, size_t length)
{
    QStringList seconds;
    for (size_t start : starts)
        seconds.append(QString::number(double(start) / rate, 'f', 3));
    return QStringLiteral("onsets at [%1] s of %2 s").arg(seconds.join(u", ")).arg(double(length) / rate, 0, 'f', 3);
}

} // namespace

// The capture and the reference samples are shared by all tests and set once in initTestCase. Each
// test stores its settings, starts a program of its own and ends it before returning, since a
// program still running would make the next start hand over to it and end.
class EndToEndTest : public QObject {
    Q_OBJECT

private:
    SinkCapture capture;
    std::vector<float> generalSamples;
    std::vector<float> spaceSamples;

    static std::vector<float> decodedSound(const QString &id)
    {
        // The resources are found relative to the program's own directory, in ../share/thrumwicks.
        const ResourceLookup resources(
            QDir::cleanPath(QFileInfo(QStringLiteral(THRUMWICKS_PROGRAM)).absolutePath() + "/../share/thrumwicks"));
        const auto option = AppSoundLibrary::option(id);
        // Tries the lookup without a subfolder first, then Sounds/system. A file that is missing
        // or cannot be decoded gives an empty vector, which initTestCase rejects.
        auto path = resources.filePath(option->fileBaseName, option->fileExtension);
        if (!path)
            path = resources.filePath(option->fileBaseName, option->fileExtension, QStringLiteral("Sounds/system"));
        const auto buffer = path ? SoundDecoder::decode(*path) : nullptr;
        return buffer ? buffer->samples : std::vector<float>{};
    }

    // Starts the program and returns once it listens to keys, its main window is on
    // the screen and it is at rest, or, when it is not to listen, once it took the
    // instance socket, just before it would.
    static bool startProgram(QProcess &program, bool listens = true)
    {
        const QString socket = SingleInstance::defaultServerName().value_or(QString());
        // Must come before start(), because a process takes its environment when it is started.
        ProgramUnderTest::watch(program);
        program.start(QStringLiteral(THRUMWICKS_PROGRAM), {});
        if (!program.waitForStarted())
            return false;
        const bool listening = QTest::qWaitFor(
            [&] {
                // A program that has ended will not get any further, so the wait stops early; the
                // state check after it turns this into a failure.
                if (program.state() != QProcess::Running)
                    return true;
                if (!listens)
                    return QFileInfo::exists(socket);
                return ProgramUnderTest::timesListening(program) > 0
                       && ProgramUnderTest::isOnTheScreen(program, QStringLiteral("Thrumwicks"));
            },
            10000);
        // A program that should not listen fails here if it already does. Waiting for rest only
        // matters when keys are to be heard.
        return listening && program.state() == QProcess::Running
               && (ProgramUnderTest::timesListening(program) > 0) == listens
               && (!listens || ProgramUnderTest::waitUntilAtRest(program));
    }

    static bool endsCleanlyOnSigterm(QProcess &program)
    {
        program.terminate();
        // A process killed by the signal itself reports a crash exit, so this passes only if the
        // program handles SIGTERM and leaves with code 0.
        return program.waitForFinished(5000) && program.exitStatus() == QProcess::NormalExit
               && program.exitCode() == 0;
    }

    std::vector<float> recordTyping(const QStringList &keys, size_t expectedSounds)
    {
        return ProgramUnderTest::recordTyping(capture, keys, expectedSounds);
    }

private slots:
    void initTestCase()
    {
        // Before the first program, whose stream then plays to it.
        QVERIFY(AudioTestSupport::startCapture(capture));
        generalSamples = decodedSound(generalSound);
        spaceSamples = decodedSound(spaceSound);
        // Without this, an empty reference would show up only later, as a correlation of 0 for
        // every key.
        QVERIFY(!generalSamples.empty());
        QVERIFY(!spaceSamples.empty());
    }

    void everyKeySoundsOnceWithItsOwnSound()
    {
        StoredSettings::store(settingsRecord());
        QProcess program;
        QVERIFY(startProgram(program));

        // Space sits between two ordinary keys, so the sound has to change and change back.
        const std::vector<float> recording = recordTyping({"a", "space", "b"}, 3);
        const std::vector<size_t> starts = onsets(recording);
        QVERIFY2(starts.size() == 3, qPrintable(describeOnsets(starts, recording.size())));
        QList<bool> isSpace;
        double singleGain = 0;
        for (size_t start : starts) {
            const Match general = match(recording, start, generalSamples);
            const Match space = match(recording, start, spaceSamples);
            const Match &best = general.correlation > space.correlation ? general : space;
            QVERIFY2(best.correlation > 0.9, qPrintable(QString::number(best.correlation)));
            // The better match must also win clearly: 0.95 against 0.80 would fail.
            QVERIFY(std::fabs(general.correlation - space.correlation) > 0.2);
            isSpace.append(space.correlation > general.correlation);
            // Overwritten for each key, so it ends as the gain of "b", a general sound; the second
            // recording is measured against it.
            singleGain = best.gain;
        }
        QCOMPARE(isSpace, (QList<bool>{false, true, false}));
        // With a volume of 0.8 this accepts gains between 0.64 and 1.0.
        QVERIFY2(singleGain > volume * 0.8 && singleGain < volume * 1.25, qPrintable(QString::number(singleGain)));

        // A second start hands over and ends; the keys still sound once.
        QProcess second;
        second.start(QStringLiteral(THRUMWICKS_PROGRAM), {});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The second process must be the one that ends, not the first.
        QCOMPARE(program.state(), QProcess::Running);

        // The stream has corked by now: the first key uncorks it, the second finds it
        // running. Two instances would show as doubled sounds or as twice the gain.
        const std::vector<float> after = recordTyping({"c", "d"}, 2);
        const std::vector<size_t> afterStarts = onsets(after);
        QVERIFY2(afterStarts.size() == 2, qPrintable(describeOnsets(afterStarts, after.size())));
        for (size_t start : afterStarts) {
            const Match again = match(after, start, generalSamples);
            QVERIFY2(again.correlation > 0.9, qPrintable(QString::number(again.correlation)));
            // If one key gave a gain of 0.8, the band is 0.64 to 1.0, and two instances sounding
            // together would reach about 1.6.
            QVERIFY2(again.gain > singleGain * 0.8 && again.gain < singleGain * 1.25,
                     qPrintable(QString::number(again.gain)));
        }

        QVERIFY(endsCleanlyOnSigterm(program));
    }

    // Without a server the program says so once, whatever keys come, and sounds
    // once a server appears.
    void warnsOnceWithoutASoundServer()
    {
        StoredSettings::store(settingsRecord());
        // Stopped before the program starts, so that it finds no server at launch.
        QVERIFY(soundServer("stop"));
        QProcess program;
        QVERIFY(startProgram(program));
        // Several keys, so that a warning printed for each press would show up as extra lines.
        QProcess::execute(QStringLiteral("xdotool"), {"key", "--delay", "300", "a", "space", "b"});
        QTest::qWait(1000);
        QVERIFY(soundServer("start"));

        // Recording begins only now that the server is back. Exactly two sounds means the three
        // earlier keys are not played late into it.
        const std::vector<float> recording = recordTyping({"c", "d"}, 2);
        QCOMPARE(onsets(recording).size(), size_t(2));
        QVERIFY(endsCleanlyOnSigterm(program));
        // Read after the program has ended, so its last lines are included. printed() also returns
        // what startProgram already consumed while waiting.
        const QStringList lines = QString::fromLocal8Bit(ProgramUnderTest::printed(program)).split(u'\n', Qt::SkipEmptyParts);
        const QStringList audio = lines.filter(QStringLiteral("thrumwicks.audio"));
        QCOMPARE(audio, QStringList{QStringLiteral(
                            "thrumwicks.audio: No sound server was found; key sounds will start when one appears.")});
    }

    void silentWhenSoundsAreOffOrQuiet_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("listens");
        QJsonObject off = settingsRecord();
        // With sounds off the program must not even listen to keys, hence false in the second
        // column.
        off["isSoundEnabled"] = false;
        QTest::newRow("sounds off") << off << false;

        const QTime now = QTime::currentTime();
        const int minute = now.hour() * 60 + now.minute();
        QJsonObject quiet = settingsRecord();
        quiet["isDoNotDisturbEnabled"] = true;
        // Half an hour to either side of now, wrapped at midnight. At 00:10 the minute is 10, so
        // quiet runs from 1420 (23:40) to 40 (00:40). Adding 1440 first keeps the remainder from
        // being negative.
        quiet["doNotDisturbStartMinutes"] = (minute + 1440 - 30) % 1440;
        quiet["doNotDisturbEndMinutes"] = (minute + 30) % 1440;
        // Quiet hours mute the sounds but do not stop the listening, so this row expects true.
        QTest::newRow("quiet hours now") << quiet << true;
    }
    void silentWhenSoundsAreOffOrQuiet()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, listens);
        StoredSettings::store(record);
        QProcess program;
        QVERIFY(startProgram(program, listens));

        // With 0 sounds expected, recordTyping does not wait after the typing but returns what was
        // recorded meanwhile.
        const std::vector<float> recording = recordTyping({"a", "space", "Return"}, 0);
        QVERIFY(onsets(recording).empty());

        QVERIFY(endsCleanlyOnSigterm(program));
    }
};

// The test itself opens no window, so a core application is enough; only the program it starts
// needs the X server.
QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_EndToEnd.moc"
