// The real program for minutes of a seeded random mix of key patterns, stalls of
// the program and of the sound server and one restart of the server, typed on a
// private X server and heard through a pipe sink that writes exactly what it plays.
// Every press after the first second must sound, once.
//   THRUMWICKS_SOAK_SECONDS (default 150) and THRUMWICKS_SOAK_SEED (default: from the clock)
#include "Core/AppState/AppSettings.h"
#include "Core/AppState/AppSettingsJSON.h"
#include "Core/Models/AppSoundLibrary.h"
#include "Platform/AudioPlayer/SoundDecoder.h"
#include "Platform/ResourceLookup/ResourceLookup.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "common/MonotonicClock.h"
#include "common/SinkCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double volume = 0.8;
constexpr int rate = SinkCapture::sampleRate;
// Far above the rounding that is left where a sound was taken out, far below any sound.
constexpr float loud = 0.01f;

struct Event {
    enum Kind { press, burst, stallProgram, stallServer, restartServer, pause } kind;
    double at = 0;      // monotonic seconds, when it began
    int amount = 0;     // presses of a burst, or milliseconds of a stall or pause
};

QString describe(const Event &event)
{
    switch (event.kind) {
    case Event::press:
        return QStringLiteral("press");
    case Event::burst:
        return QStringLiteral("burst of %1 presses 30 ms apart").arg(event.amount);
    case Event::stallProgram:
        return QStringLiteral("program stopped for %1 ms").arg(event.amount);
    case Event::stallServer:
        return QStringLiteral("sound server stopped for %1 ms").arg(event.amount);
    case Event::restartServer:
        return QStringLiteral("sound server restarted");
    case Event::pause:
        return QStringLiteral("pause of %1 ms").arg(event.amount);
    }
    return {};
}

bool soundServer(const QString &command, QStringList *output = nullptr)
{
    QProcess script;
    script.start(QStringLiteral(SOUND_SERVER_SCRIPT), {command});
    if (!script.waitForFinished(60000))
        return false;
    if (output)
        *output = QString::fromLatin1(script.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

void stall(const QStringList &pids, int milliseconds)
{
    for (const QString &pid : pids)
        ::kill(pid.toInt(), SIGSTOP);
    sleepSeconds(milliseconds / 1000.0);
    for (const QString &pid : pids)
        ::kill(pid.toInt(), SIGCONT);
}

void type(int presses, int delayMs)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)};
    for (int i = 0; i < presses; ++i)
        arguments.append(QStringLiteral("a"));
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Where the sound begins in the recording, sound after sound, even where they
// overlap: each one found by its head is taken out, so the next one shows. The
// head is the first 20 ms, less than keys ever come apart. A loud stretch that no
// head explains is left over: a sound a stall broke up, or a stray one.
struct Found {
    std::vector<std::size_t> sounds;
    std::vector<std::size_t> leftOver;
};

Found findSounds(std::vector<float> recording, const std::vector<float> &sound)
{
    Found found;
    const std::size_t head = std::min<std::size_t>(sound.size(), rate / 50);
    double headEnergy = 0;
    for (std::size_t i = 0; i < head; ++i)
        headEnergy += double(sound[i]) * sound[i];
    const std::size_t lead = rate / 500;
    std::size_t from = 0;
    while (true) {
        std::size_t onset = from;
        while (onset < recording.size() && std::fabs(recording[onset]) <= loud)
            ++onset;
        if (onset + sound.size() > recording.size())
            break;
        double bestResidual = INFINITY;
        std::size_t bestAt = onset;
        double bestGain = 0;
        for (std::size_t at = std::max(from, onset > lead ? onset - lead : 0); at <= onset; ++at) {
            double product = 0;
            double own = 0;
            for (std::size_t i = 0; i < head; ++i) {
                product += double(recording[at + i]) * sound[i];
                own += double(recording[at + i]) * recording[at + i];
            }
            const double gain = product / headEnergy;
            const double residual = gain > 0 ? (own - gain * product) / (gain * gain * headEnergy) : INFINITY;
            if (residual < bestResidual) {
                bestResidual = residual;
                bestAt = at;
                bestGain = gain;
            }
        }
        if (bestResidual < 0.05 && std::fabs(bestGain / volume - 1) < 0.1) {
            for (std::size_t i = 0; i < sound.size(); ++i)
                recording[bestAt + i] -= float(bestGain) * sound[i];
            found.sounds.push_back(bestAt);
            from = bestAt;
        } else {
            found.leftOver.push_back(onset);
            from = onset + rate / 200;
        }
    }
    return found;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void everyPressSoundsThroughMinutesOfMixedKeys()
    {
        const double seconds = qEnvironmentVariableIsSet("THRUMWICKS_SOAK_SECONDS")
            ? qEnvironmentVariable("THRUMWICKS_SOAK_SECONDS").toDouble()
            : 150.0;
        const unsigned seed = qEnvironmentVariableIsSet("THRUMWICKS_SOAK_SEED")
            ? qEnvironmentVariable("THRUMWICKS_SOAK_SEED").toUInt()
            : unsigned(std::random_device{}());
        qInfo("soak: seed %u, %.0f s; THRUMWICKS_SOAK_SEED=%u repeats it", seed, seconds, seed);

        // The short key click for every key, loud.
        AppSettings settings = AppSettings::defaultSettings();
        settings.selectedSoundID = QStringLiteral("system_key");
        settings.masterVolume = volume;
        settings.launchAtLogin = false;
        settings.hasShownInitialPermissionPrompt = true;
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"),
                        QStringLiteral("Thrumwicks"));
        store.setValue(QStringLiteral("thrumwicks.app.settings.v1"), *AppSettingsJSON::encode(settings));
        store.setValue(QStringLiteral("updateFeedURL"), QString());
        store.sync();
        const ResourceLookup resources(
            QDir::cleanPath(QFileInfo(QStringLiteral(THRUMWICKS_PROGRAM)).absolutePath() + "/../share/thrumwicks"));
        const std::optional<QString> path = resources.filePath(QStringLiteral("Key"), QStringLiteral("mp3"),
                                                               QStringLiteral("Sounds/system"));
        QVERIFY(path);
        const std::vector<float> sound = SoundDecoder::decode(*path)->samples;

        SinkCapture capture;
        QVERIFY(capture.start());
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(THRUMWICKS_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const double started = monotonicSeconds();
        const std::optional<QString> serverName = SingleInstance::defaultServerName();
        QVERIFY(serverName);
        const QString socket = *serverName;
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));
        QStringList programPid{QString::number(program.processId())};

        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const auto between = [&](double low, double high) { return low + (high - low) * unit(random); };
        std::vector<Event> events;
        auto press = [&] {
            events.push_back({Event::press, monotonicSeconds(), 1});
            type(1, 0);
        };
        // Keys come at least 40 ms apart, as a burst's do 30 ms.
        auto pressSoon = [&] {
            sleepSeconds(between(0.04, 0.3));
            press();
        };
        // The first key right after the start is not counted; the rest are.
        press();
        sleepSeconds(1.5);
        const double countedFrom = monotonicSeconds();
        bool restarted = false;
        while (monotonicSeconds() - countedFrom < seconds) {
            if (!restarted && monotonicSeconds() - countedFrom > seconds / 2) {
                // Nothing is pressed while there is no server: those keys cannot sound.
                restarted = true;
                sleepSeconds(0.5);
                events.push_back({Event::restartServer, monotonicSeconds(), 0});
                QVERIFY(soundServer(QStringLiteral("stop")));
                sleepSeconds(0.5);
                QVERIFY(soundServer(QStringLiteral("start")));
                sleepSeconds(1.0);
                continue;
            }
            const double kind = unit(random);
            if (kind < 0.55) {
                const double gap = unit(random);
                sleepSeconds(gap < 0.3 ? between(0.04, 0.8) : gap < 0.7 ? between(0.8, 1.5) : between(1.5, 3.0));
                press();
            } else if (kind < 0.62) {
                sleepSeconds(between(0.04, 0.3));
                events.push_back({Event::burst, monotonicSeconds(), 50});
                type(50, 30);
            } else if (kind < 0.66) {
                const int pause = int(between(5000, 20000));
                events.push_back({Event::pause, monotonicSeconds(), pause});
                sleepSeconds(pause / 1000.0);
            } else if (kind < 0.84) {
                // During a sound, or while idle.
                if (unit(random) < 0.5) {
                    pressSoon();
                    sleepSeconds(0.01);
                } else {
                    sleepSeconds(1.5);
                }
                const int milliseconds = int(between(50, 200));
                events.push_back({Event::stallProgram, monotonicSeconds(), milliseconds});
                stall(programPid, milliseconds);
            } else {
                // While the stream runs, its last sound played: what the server held
                // when it stopped is its own to lose (PipeWire drops the cycle it was in).
                pressSoon();
                sleepSeconds(0.2);
                QStringList server;
                QVERIFY(soundServer(QStringLiteral("pids"), &server));
                const int milliseconds = int(between(50, 200));
                events.push_back({Event::stallServer, monotonicSeconds(), milliseconds});
                stall(server, milliseconds);
            }
        }
        sleepSeconds(1.0);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        capture.stop();
        QVERIFY(restarted || seconds < 10);

        // Presses of the counted stretch, with the event they came in.
        std::vector<std::pair<double, std::size_t>> presses;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].at < countedFrom)
                continue;
            if (events[i].kind == Event::press)
                presses.emplace_back(events[i].at, i);
            for (int k = 0; events[i].kind == Event::burst && k < events[i].amount; ++k)
                presses.emplace_back(events[i].at + 0.03 * k, i);
        }
        const std::size_t first = capture.indexAt(countedFrom);
        std::vector<float> recording;
        for (std::int16_t sample : capture.samplesFrom(first, capture.size()))
            recording.push_back(sample / 32768.0f);
        const Found found = findSounds(recording, sound);

        // Each press takes the first sound not yet taken that begins soon after it.
        // One whose sound the test broke itself, by stopping the program while it
        // played, may take a loud stretch that begins there instead.
        const double soundSeconds = double(sound.size()) / rate;
        const auto stoppedWhilePlaying = [&](double press) {
            return std::any_of(events.begin(), events.end(), [&](const Event &event) {
                return event.kind == Event::stallProgram && event.at >= press && event.at < press + soundSeconds;
            });
        };
        const auto take = [&](const std::vector<std::size_t> &onsets, std::size_t &next, double press) {
            while (next < onsets.size() && capture.timeOf(first + onsets[next]) - press <= -0.01)
                ++next;
            if (next == onsets.size() || capture.timeOf(first + onsets[next]) - press >= 0.25)
                return false;
            ++next;
            return true;
        };
        std::size_t nextSound = 0;
        std::size_t nextStretch = 0;
        std::size_t broken = 0;
        std::size_t lost = presses.size();
        for (std::size_t i = 0; i < presses.size() && lost == presses.size(); ++i) {
            if (take(found.sounds, nextSound, presses[i].first))
                continue;
            if (stoppedWhilePlaying(presses[i].first) && take(found.leftOver, nextStretch, presses[i].first))
                ++broken;
            else
                lost = i;
        }
        qInfo("soak: %zu presses, %zu sounds, %zu broken by a stop of the program; %zu loud stretches left over",
              presses.size(), found.sounds.size(), broken, found.leftOver.size());
        if (!presses.empty() && (lost < presses.size() || found.sounds.size() + broken != presses.size())) {
            // Where it went wrong: the first press without a sound of its own, or
            // failing that (a sound too many), the last press.
            const double when = presses[std::min(lost, presses.size() - 1)].first;
            QStringList around;
            for (const Event &event : events) {
                if (event.at - when > -5.0 && event.at - when < 2.0)
                    around.append(QStringLiteral("  %1 s: %2").arg(event.at - started, 8, 'f', 3).arg(describe(event)));
            }
            for (std::size_t onset : found.sounds) {
                const double at = capture.timeOf(first + onset);
                if (at - when > -5.0 && at - when < 2.0)
                    around.append(QStringLiteral("  %1 s: sound").arg(at - started, 8, 'f', 3));
            }
            around.sort();
            qWarning("soak: seed %u: %s about %.3f s after the start:\n%s", seed,
                     lost < presses.size() ? "the first press without its sound came" : "a sound too many; the last press came",
                     when - started, qPrintable(around.join(u'\n')));
        }
        QCOMPARE(lost, presses.size());
        QCOMPARE(found.sounds.size() + broken, presses.size());
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "tst_Soak.moc"
