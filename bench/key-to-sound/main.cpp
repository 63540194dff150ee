// How long after a key goes down its sound comes out, and what the program costs
// while it waits: thrumwicks and a peer, one after the other under the same private
// X server and PulseAudio null sink, keys sent through XTest, sounds found in the
// sink's monitor. Runs inside tests/harness/with-servers --x11 --pulse.
//   key_to_sound THRUMWICKS_PROGRAM PEER_PROGRAM

#include "Core/AppState/AppSettings.h"
#include "Core/AppState/AppSettingsJSON.h"
#include "SubjectProcess.h"
#include "XTestKeySender.h"
#include "common/LatencyFigures.h"
#include "common/MonitorCapture.h"
#include "common/MonotonicClock.h"
#include "common/ProcessUsage.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

constexpr int spacedPresses = 100;
constexpr double pressSpacing = 0.25;
// The peer sounds key releases too; a sound that starts after the release is not the press's.
constexpr double holdTime = 0.15;
constexpr int burstPresses = 1000;
constexpr int pressesAfterBurst = 10;
constexpr double idleTime = 60.0;
constexpr double cpuWindow = 30.0;
constexpr double warmUpLimit = 30.0;

// -30 dBFS: above the peer's recorded noise floor (about -45 dBFS), reached in the
// first millisecond of every sound of both subjects.
constexpr std::int16_t onsetLevel = 1036;
constexpr MonitorCapture::OnsetSearch onsetSearch{onsetLevel, 0.005, holdTime, 0.010};

// Letters only, so that both subjects play their general key sound; the same for each.
class KeySequence {
public:
    char next()
    {
        static constexpr char letters[] = "thequickbrownfoxjumpsoverthelazydog";
        const char letter = letters[position];
        position = (position + 1) % (sizeof letters - 1);
        return letter;
    }

private:
    std::size_t position = 0;
};

struct Subject {
    std::string name;
    std::vector<std::string> arguments;
};

struct Result {
    bool measured = false;
    std::string failure;
    LatencyFigures spaced;
    double firstAfterIdle = NAN;
    double idleCpuPercent = NAN;
    long residentIdle = -1;
    long residentAfterBurst = -1;
    double burstSeconds = NAN;
    double burstCpuSeconds = NAN;
    bool aliveAfterBurst = false;
    int soundedAfterBurst = 0;
    int onsetCount = 0;
    int negativeOnsets = 0;
    double lowestOnset = NAN;
    std::string ending;
};

// Sounds on, the short key click as the general sound, nothing that reaches beyond the session.
bool writeThrumwicksSettings()
{
    AppSettings settings = AppSettings::defaultSettings();
    settings.isSoundEnabled = true;
    settings.selectedSoundID = QStringLiteral("system_key");
    settings.isDoNotDisturbEnabled = false;
    settings.launchAtLogin = false;
    settings.hasShownInitialPermissionPrompt = true;
    const std::optional<QByteArray> record = AppSettingsJSON::encode(settings);
    if (!record)
        return false;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"),
                    QStringLiteral("Thrumwicks"));
    store.setValue(QStringLiteral("thrumwicks.app.settings.v1"), *record);
    store.setValue(QStringLiteral("updateFeedURL"), QString());
    store.sync();
    return store.status() == QSettings::NoError;
}

class Measurement {
public:
    Measurement(MonitorCapture &capture, const XTestKeySender &sender) : capture(capture), sender(sender) {}

    Result run(const Subject &subject, const std::string &logPath)
    {
        Result result;
        keys = KeySequence();
        onsets.clear();
        SubjectProcess process;
        if (!process.start(subject.arguments, logPath)) {
            result.failure = "could not be started";
            return result;
        }
        std::fprintf(stderr, "%s: started, waiting for its first sound\n", subject.name.c_str());
        if (!warmUp(process)) {
            result.failure = process.isRunning() ? "made no sound within 30 s" : "ended before its first sound";
            result.ending = process.terminate(5.0);
            printLogSummary(logPath, result.ending);
            return result;
        }

        const double lastKey = measureSpaced(subject, result);
        measureIdle(subject, process, lastKey, result);
        measureBurst(subject, process, result);

        result.onsetCount = int(onsets.size());
        for (double onset : onsets) {
            if (onset < 0) {
                ++result.negativeOnsets;
                result.lowestOnset = std::isnan(result.lowestOnset) ? onset : std::min(result.lowestOnset, onset);
            }
        }
        result.ending = process.terminate(5.0);
        result.measured = true;
        return result;
    }

private:
    // The figures users feel: presses at a typing pace. Returns when the last key went up.
    double measureSpaced(const Subject &subject, Result &result)
    {
        std::fprintf(stderr, "%s: %d presses %.0f ms apart\n", subject.name.c_str(), spacedPresses, pressSpacing * 1000);
        std::vector<double> moments;
        const double start = monotonicSeconds() + 0.1;
        for (int i = 0; i < spacedPresses; ++i) {
            sleepUntil(start + i * pressSpacing);
            moments.push_back(tap());
        }
        sleepSeconds(0.3);
        std::vector<double> spaced;
        for (double moment : moments)
            spaced.push_back(record(capture.onsetAfter(moment, onsetSearch)));
        result.spaced = summarise(spaced);
        return moments.back() + holdTime;
    }

    // What waiting costs, then the first press after it.
    void measureIdle(const Subject &subject, SubjectProcess &process, double lastKey, Result &result)
    {
        std::fprintf(stderr, "%s: idle for %.0f s\n", subject.name.c_str(), idleTime);
        const double cpuFrom = lastKey + idleTime - cpuWindow - 5.0;
        sleepUntil(cpuFrom);
        const double cpuBefore = processCpuSeconds(process.pid());
        const double measuredFrom = monotonicSeconds();
        sleepUntil(cpuFrom + cpuWindow);
        const double cpuAfter = processCpuSeconds(process.pid());
        result.idleCpuPercent = 100.0 * (cpuAfter - cpuBefore) / (monotonicSeconds() - measuredFrom);
        result.residentIdle = residentKilobytes(process.pid());
        sleepUntil(lastKey + idleTime);
        const double afterIdle = tap();
        sleepSeconds(0.3);
        result.firstAfterIdle = record(capture.onsetAfter(afterIdle, onsetSearch));
    }

    // Cost and survival of keys as fast as the X server takes them; their sounds overlap and go uncounted.
    void measureBurst(const Subject &subject, SubjectProcess &process, Result &result)
    {
        std::fprintf(stderr, "%s: a burst of %d presses\n", subject.name.c_str(), burstPresses);
        sleepSeconds(1.0);
        const double cpuBefore = processCpuSeconds(process.pid());
        const double start = monotonicSeconds();
        for (int i = 0; i < burstPresses; ++i) {
            const char letter = keys.next();
            sender.press(letter);
            sender.release(letter);
        }
        result.burstSeconds = monotonicSeconds() - start;
        sleepSeconds(2.0);
        result.burstCpuSeconds = processCpuSeconds(process.pid()) - cpuBefore;
        result.residentAfterBurst = residentKilobytes(process.pid());
        result.aliveAfterBurst = process.isRunning();
        for (int i = 0; i < pressesAfterBurst; ++i) {
            const double moment = tap();
            sleepSeconds(0.3);
            if (!std::isnan(capture.onsetAfter(moment, onsetSearch)))
                ++result.soundedAfterBurst;
        }
    }

    // Press, hold, release; the press's moment.
    double tap()
    {
        const char letter = keys.next();
        const double moment = sender.press(letter);
        sleepUntil(moment + holdTime);
        sender.release(letter);
        return moment;
    }

    double record(double onset)
    {
        if (!std::isnan(onset))
            onsets.push_back(onset);
        return onset;
    }

    // Presses every half second until the subject sounds: it is then listening and connected.
    bool warmUp(SubjectProcess &process)
    {
        const double deadline = monotonicSeconds() + warmUpLimit;
        while (monotonicSeconds() < deadline && process.isRunning()) {
            const double moment = tap();
            sleepSeconds(0.3);
            if (!std::isnan(capture.onsetAfter(moment, onsetSearch))) {
                sleepSeconds(1.0);
                return true;
            }
        }
        return false;
    }

    // How it ended and how much it wrote, never what: a subject may write out the keys it saw.
    static void printLogSummary(const std::string &path, const std::string &ending)
    {
        std::ifstream log(path);
        const auto lines = std::count(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>(), '\n');
        std::fprintf(stderr, "it ended: %s; its output: %ld lines in %s\n", ending.c_str(), long(lines), path.c_str());
    }

    MonitorCapture &capture;
    const XTestKeySender &sender;
    KeySequence keys;
    std::vector<double> onsets;
};

std::string number(double value, int decimals)
{
    if (std::isnan(value))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void row(const char *label, double ours, double peer, int decimals)
{
    const double ratio = std::isfinite(ours) && std::isfinite(peer) && peer != 0 ? ours / peer : NAN;
    std::printf("%-44s %12s %14s %10s\n", label, number(ours, decimals).c_str(), number(peer, decimals).c_str(),
                number(ratio, 2).c_str());
}

void textRow(const char *label, const std::string &ours, const std::string &peer)
{
    std::printf("%-44s %12s %14s %10s\n", label, ours.c_str(), peer.c_str(), "-");
}

double megabytes(long kilobytes)
{
    return kilobytes < 0 ? NAN : kilobytes / 1024.0;
}

void printTable(const Result &ours, const Result &peer, const std::string &peerName)
{
    const auto when = [](const Result &result, double value) { return result.measured ? value : NAN; };
    const auto yesNo = [](const Result &result, bool value) {
        return result.measured ? std::string(value ? "yes" : "no") : std::string("-");
    };
    std::printf("\nKey to sound: %d letters %.0f ms apart, each held %.0f ms; a burst of %d; one X connection per key event.\n",
                spacedPresses, pressSpacing * 1000, holdTime * 1000, burstPresses);
    std::printf("Onset: the first sample at or above -30 dBFS after 10 ms below it, from 5 ms before the press\n"
                "to %.0f ms after it (later counts as no sound: the peer sounds the release then).\n\n",
                holdTime * 1000);
    std::printf("%-44s %12s %14s %10s\n", "figure", "thrumwicks", peerName.c_str(), "ratio");
    row("key to sound, median (ms)", when(ours, ours.spaced.median), when(peer, peer.spaced.median), 2);
    row("key to sound, 95th percentile (ms)", when(ours, ours.spaced.p95), when(peer, peer.spaced.p95), 2);
    row("key to sound, maximum (ms)", when(ours, ours.spaced.max), when(peer, peer.spaced.max), 2);
    row("jitter, interquartile range (ms)", when(ours, ours.spaced.interquartileRange),
        when(peer, peer.spaced.interquartileRange), 2);
    row("presses without a sound (of 100)", when(ours, ours.spaced.missed), when(peer, peer.spaced.missed), 0);
    row("first press after 60 s idle (ms)", when(ours, ours.firstAfterIdle), when(peer, peer.firstAfterIdle), 2);
    row("idle CPU over 30 s (% of a core)", when(ours, ours.idleCpuPercent), when(peer, peer.idleCpuPercent), 3);
    row("resident memory at idle (MB)", when(ours, megabytes(ours.residentIdle)),
        when(peer, megabytes(peer.residentIdle)), 1);
    row("resident memory after the burst (MB)", when(ours, megabytes(ours.residentAfterBurst)),
        when(peer, megabytes(peer.residentAfterBurst)), 1);
    row("growth from the burst (MB)", when(ours, megabytes(ours.residentAfterBurst) - megabytes(ours.residentIdle)),
        when(peer, megabytes(peer.residentAfterBurst) - megabytes(peer.residentIdle)), 1);
    row("burst: time to send 1000 presses (s)", when(ours, ours.burstSeconds), when(peer, peer.burstSeconds), 2);
    row("burst: CPU used until 2 s after it (s)", when(ours, ours.burstCpuSeconds), when(peer, peer.burstCpuSeconds), 2);
    textRow("alive after the burst", yesNo(ours, ours.aliveAfterBurst), yesNo(peer, peer.aliveAfterBurst));
    row("presses sounding after the burst (of 10)", when(ours, ours.soundedAfterBurst),
        when(peer, peer.soundedAfterBurst), 0);

    std::printf("\nCPU is counted in clock ticks of %.0f ms: over 30 s one tick is %.3f%% of a core.\n",
                1000.0 / double(sysconf(_SC_CLK_TCK)), 100.0 / double(sysconf(_SC_CLK_TCK)) / cpuWindow);
    for (const auto &[name, result] : {std::pair<std::string, const Result &>{"thrumwicks", ours},
                                       std::pair<std::string, const Result &>{peerName, peer}}) {
        if (!result.failure.empty())
            std::printf("%s: %s.\n", name.c_str(), result.failure.c_str());
        if (result.negativeOnsets > 0)
            std::printf("%s: %d of %d onsets came out negative (lowest %.2f ms): the monitor loses the start of a sound\n"
                        "  that begins as a corked stream starts, so those onsets read early.\n",
                        name.c_str(), result.negativeOnsets, result.onsetCount, result.lowestOnset);
        if (!result.ending.empty())
            std::printf("%s at the end: %s.\n", name.c_str(), result.ending.c_str());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: key_to_sound THRUMWICKS_PROGRAM PEER_PROGRAM\n");
        return 2;
    }
    const char *session = std::getenv("THRUMWICKS_TEST_SESSION");
    if (!session || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "key_to_sound: run it inside tests/harness/with-servers --x11 --pulse\n");
        return 2;
    }
    const XTestKeySender sender;
    if (!sender.isUsable()) {
        std::fprintf(stderr, "key_to_sound: the X server offers no XTest or no letter keys\n");
        return 1;
    }
    if (!writeThrumwicksSettings()) {
        std::fprintf(stderr, "key_to_sound: cannot write the settings record\n");
        return 1;
    }

    MonitorCapture capture;
    if (!capture.start()) {
        std::fprintf(stderr, "key_to_sound: cannot start parec\n");
        return 1;
    }
    if (!capture.waitForRealTime(10.0)) {
        std::fprintf(stderr, "key_to_sound: the monitor capture never kept real time\n");
        return 1;
    }

    const std::string peerName = "bucklespring";
    Measurement measurement(capture, sender);
    const Result ours = measurement.run({"thrumwicks", {argv[1]}}, std::string(session) + "/thrumwicks.log");
    sleepSeconds(2.0);
    const Result peer = measurement.run({peerName, {argv[2]}}, std::string(session) + "/peer.log");
    capture.stop();

    printTable(ours, peer, peerName);
    return ours.measured && peer.measured ? 0 : 1;
}
