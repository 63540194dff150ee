// How long after a key goes down its sound comes out, over minutes of a mixed
// pattern of presses, and what the program costs while it waits: thrumwicks and a
// peer, one after the other under the same private X server and sound server, keys
// sent through XTest, sounds found in what a pipe sink played. With --windows,
// thrumwicks alone, once with no window open and once while its windows come and
// go, under a tray host. Runs inside tests/harness/with-servers --x11 --pulse (or
// --pipewire).
//   key_to_sound [--presses N] [--seed S] THRUMWICKS_PROGRAM PEER_PROGRAM
//   key_to_sound --windows [--presses N] [--seed S] THRUMWICKS_PROGRAM

#include "Core/AppState/AppSettings.h"
#include "Core/AppState/AppSettingsJSON.h"
#include "Core/Models/AppSoundLibrary.h"
#include "Platform/AudioPlayer/SoundDecoder.h"
#include "SubjectProcess.h"
#include "WindowChurn.h"
#include "XTestKeySender.h"
#include "common/LatencyFigures.h"
#include "common/MonotonicClock.h"
#include "common/ProcessUsage.h"
#include "common/SinkCapture.h"
#include "common/SoundCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The peer sounds key releases too; a sound that starts after the release is not the press's.
constexpr double holdTime = 0.15;
// Some texts spell these figures out: the labels in printTable name 1000 presses, 10 after the
// burst, 60 s and 30 s, and a failure in startAndWarmUp names 30 s. A change here needs one there.
constexpr int burstPresses = 1000;
constexpr int pressesAfterBurst = 10;
// measureIdle ends its CPU reading 5 s before the idle time is up, so this must exceed cpuWindow
// by more than 5 s. With 60 and 30 the reading runs from 25 to 55 s after the last key.
constexpr double idleTime = 60.0;
constexpr double cpuWindow = 30.0;
constexpr double warmUpLimit = 30.0;
constexpr double minute = 60.0;

// -30 dBFS: above the peer's recorded noise floor (about -45 dBFS), reached in the
// first millisecond of every sound of both subjects.
constexpr std::int16_t onsetLevel = 1036;
// The level is 32768 times 10 to the power of -30/20, about 1036. The search runs from 5 ms before
// the press to holdTime after it, and wants 10 ms below the level ahead of the onset.
constexpr SinkCapture::OnsetSearch onsetSearch{onsetLevel, 0.005, holdTime, 0.010};

// Letters only, so that both subjects play their general key sound; the same for each.
class KeySequence {
public:
    char next()
    {
        static constexpr char letters[] = "thequickbrownfoxjumpsoverthelazydog";
        const char letter = letters[position];
        // sizeof counts the closing zero, hence the 1 taken off: the 35 letters repeat from the
        // first.
        position = (position + 1) % (sizeof letters - 1);
        return letter;
    }

private:
    std::size_t position = 0;
};

// What comes before each measured press: a gap, and now and then a burst of
// unmeasured presses 30 ms apart. Gaps gather around the moment the stream corks.
struct Step {
    // Seconds from the end of the step before, which is when its key went up. With a burst, the
    // gap counts from 30 ms after the burst's last press.
    double gap = 0;
    int burst = 0;
};

// One seed gives one pattern, as long as the standard library stays the same: the generator's
// output is fixed by the standard, the distribution's way of using it is not.
std::vector<Step> mixedPattern(unsigned seed, int presses)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto between = [&](double low, double high) { return low + (high - low) * unit(random); };
    std::vector<Step> steps;
    for (int i = 0; i < presses; ++i) {
        Step step;
        const double kind = unit(random);
        // The bounds add up shares: 45% of the gaps are short, 35% medium, 17% long and 3% very
        // long. A draw of 0.6 falls in the second band and gives 0.8 to 1.5 s.
        if (kind < 0.45)
            step.gap = between(0.3, 0.8);
        else if (kind < 0.80)
            step.gap = between(0.8, 1.5);
        else if (kind < 0.97)
            step.gap = between(1.5, 3.0);
        else
            step.gap = between(5.0, 15.0);
        // Steps 20, 60, 100 and so on get a burst; among 220 presses that makes five, or 250
        // unmeasured presses more. The gap drawn above is replaced, so that a burst is followed by
        // a pause of at least a second.
        if (i % 40 == 20) {
            step.burst = 50;
            step.gap = between(1.0, 1.5);
        }
        steps.push_back(step);
    }
    return steps;
}

// An empty sound means that whole playback is not checked, and the gain is then not used. The
// first argument is the path of the program to spawn.
struct Subject {
    std::string name;
    std::vector<std::string> arguments;
    // The sound each press should make, at its gain, when known.
    std::vector<float> sound;
    double gain = 0;
};

// Figures start as NaN or -1 where nothing has been read, and number() and megabytes() turn those
// into "-". The measured flag is set last, so a run that stopped early keeps it false and carries
// a failure text.
struct Result {
    bool measured = false;
    std::string failure;
    LatencyFigures mixed;
    double firstMinuteMedian = NAN;
    double lastMinuteMedian = NAN;
    double patternMinutes = NAN;
    // Presses whose sound began but did not match the expected one. A press with no onset is not
    // counted here, and -1 means there was no sound to compare with.
    int damaged = -1;
    double firstAfterIdle = NAN;
    double idleCpuPercent = NAN;
    long residentIdle = -1;
    long residentAfterBurst = -1;
    double burstSeconds = NAN;
    double burstCpuSeconds = NAN;
    bool aliveAfterBurst = false;
    int soundedAfterBurst = 0;
    std::string ending;
};

// The same program measured with no window and with its windows coming and going.
struct WindowsResult {
    Result quiet;
    Result churned;
    int churnSteps = 0;
    // These four stay unset if the windows did not reach the wanted state in time; with the
    // windows open, also if they did not keep it.
    double cpuWindowsOpen = NAN;
    long residentWindowsOpen = -1;
    double cpuWindowsClosed = NAN;
    long residentWindowsClosed = -1;
};

// Windows open or closed, then this long at rest before idle figures are taken.
constexpr double settleTime = 5.0;
// One churn step every so often: the panel toggled every 3 s, the main window open
// 3 s and closed 3 s.
constexpr double churnPeriod = 1.5;

bool waitFor(const std::function<bool()> &condition, double seconds = 15.0)
{
    // The condition is tried before the clock is looked at, so it gets at least one try, and one
    // more after the last sleep. A slow condition can therefore overrun the limit.
    const double deadline = monotonicSeconds() + seconds;
    while (!condition()) {
        if (monotonicSeconds() > deadline)
            return false;
        sleepSeconds(0.05);
    }
    return true;
}

double median(std::vector<double> values)
{
    return summarise(std::move(values)).median;
}

// Sounds on, the short key click as the general sound, nothing that reaches beyond the session.
AppSettings thrumwicksSettings()
{
    // main takes selectedSoundID and masterVolume from this same object as the expected sound and
    // gain, so what is written for the program and what the check compares with cannot drift
    // apart.
    AppSettings settings = AppSettings::defaultSettings();
    settings.isSoundEnabled = true;
    settings.selectedSoundID = QStringLiteral("system_key");
    settings.isDoNotDisturbEnabled = false;
    settings.launchAtLogin = false;
    settings.hasShownInitialPermissionPrompt = true;
    return settings;
}

bool writeThrumwicksSettings(const AppSettings &settings)
{
    const std::optional<QByteArray> record = AppSettingsJSON::encode(settings);
    if (!record)
        return false;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"),
                    QStringLiteral("Thrumwicks"));
    store.setValue(QStringLiteral("thrumwicks.app.settings.v1"), *record);
    store.setValue(QStringLiteral("updateFeedURL"), QString());
    // setValue may leave the change in memory. sync writes it out, so that the status covers the
    // write and the program, started later, finds the record.
    store.sync();
    return store.status() == QSettings::NoError;
}

// Looks for the sound beside the program: for /opt/x/bin/thrumwicks the root is
// /opt/x/share/thrumwicks. The ID must be one that AppSoundLibrary knows. An empty result means no
// such file or one that could not be decoded, and main stops on it.
std::vector<float> shippedSound(const std::string &program, const QString &soundID)
{
    const QString root = QDir::cleanPath(QFileInfo(QString::fromStdString(program)).absolutePath()
                                         + QStringLiteral("/../share/thrumwicks"));
    const std::optional<SoundOption> option = AppSoundLibrary::option(soundID);
    for (const QString &directory : {root, root + QStringLiteral("/Sounds/system")}) {
        const QString path = directory + u'/' + option->fileBaseName + u'.' + option->fileExtension;
        if (QFileInfo::exists(path)) {
            // The first file that exists decides; if it fails to decode, the second directory is
            // not tried.
            const auto decoded = SoundDecoder::decode(path);
            return decoded ? decoded->samples : std::vector<float>{};
        }
    }
    return {};
}

class Measurement {
public:
    // Keeps references to the capture and the sender, so both must outlive it. The pattern is held
    // as a constant copy, and the runs made with one object therefore press with the same gaps and
    // bursts.
    Measurement(SinkCapture &capture, const XTestKeySender &sender, std::vector<Step> pattern)
        : capture(capture), sender(sender), pattern(std::move(pattern))
    {
    }

    // With windows, thrumwicks' main window (which opens at launch) is closed first:
    // the figures are those of the program at work in the background.
    Result run(const Subject &subject, const std::string &logPath, WindowChurn *windows = nullptr)
    {
        Result result;
        SubjectProcess process;
        if (!startAndWarmUp(subject, logPath, process, result))
            return result;
        // Comes after the warm-up, when the program is known to be at work; a window that stays
        // open would make the background figures wrong, so the run ends there.
        if (windows && !closeMainWindow(*windows)) {
            result.failure = "kept its main window open";
            result.ending = process.terminate(5.0);
            return result;
        }

        // The order matters. The idle phase counts from the last key of the mixed pattern, and the
        // burst comes last, so that resident memory at idle is read before the burst can raise it.
        const double lastKey = measureMixed(subject, result);
        measureIdle(subject, process, lastKey, result);
        measureBurst(subject, process, result);
        result.ending = process.terminate(5.0);
        result.measured = true;
        return result;
    }

    // The mixed pattern again while the windows come and go, then what the program
    // costs at rest with its main window and panel open, and once both are closed.
    void runWithWindows(const Subject &subject, const std::string &logPath, WindowChurn &windows,
                        WindowsResult &windowsResult)
    {
        Result &result = windowsResult.churned;
        SubjectProcess process;
        if (!startAndWarmUp(subject, logPath, process, result))
            return;
        // Without an icon the clicks would do nothing, and the churned run would measure a program
        // left in peace.
        if (!waitFor([&] { return windows.trayIconShown() && windows.mainWindowShown(); })) {
            result.failure = "showed no tray icon or no main window";
            result.ending = process.terminate(5.0);
            return;
        }
        std::fprintf(stderr, "%s: the windows come and go every %.1f s\n", subject.name.c_str(), churnPeriod);
        // The windows change on the worker thread while this one sends keys. stop() joins the
        // worker, so no late step disturbs the figures at rest, and the step count read after it
        // is final.
        windows.start(churnPeriod);
        measureMixed(subject, result);
        windows.stop();
        windowsResult.churnSteps = windows.steps();

        // The main window first: opening it hides the panel.
        std::fprintf(stderr, "%s: at rest with the main window and the panel open\n", subject.name.c_str());
        // The churn can end in either state, so the windows are looked at before they are acted
        // on.
        if (!windows.mainWindowShown())
            windows.openMainWindow();
        // A click toggles the panel: sent while the panel is open it would close it, hence the
        // look first.
        if (waitFor([&] { return windows.mainWindowShown(); }) && !windows.panelShown())
            windows.clickTrayIcon();
        const auto bothShown = [&] { return windows.mainWindowShown() && windows.panelShown(); };
        if (waitFor(bothShown)) {
            sleepSeconds(settleTime);
            const double cpu = cpuPercentOver(process, cpuWindow);
            // Looked at again after the 30 s: if a window went away meanwhile, the reading does
            // not describe both open and is dropped.
            if (bothShown()) {
                windowsResult.cpuWindowsOpen = cpu;
                windowsResult.residentWindowsOpen = residentKilobytes(process.pid());
            }
        }
        std::fprintf(stderr, "%s: at rest once both are closed\n", subject.name.c_str());
        if (windows.panelShown())
            windows.clickTrayIcon();
        // Both have to be gone before the settling time starts. If one stays, the closed figures
        // remain unset and the run goes on to its end.
        if (waitFor([&] { return !windows.panelShown(); }) && closeMainWindow(windows)) {
            sleepSeconds(settleTime);
            windowsResult.cpuWindowsClosed = cpuPercentOver(process, cpuWindow);
            windowsResult.residentWindowsClosed = residentKilobytes(process.pid());
        }
        result.ending = process.terminate(5.0);
        // Set even when the figures at rest are missing, as those have their own unset values; the
        // latencies of the mixed pattern are there by now.
        result.measured = true;
    }

private:
    // On false the result holds the failure, and also the ending if the process had started. It
    // has been ended by then, so callers just return.
    bool startAndWarmUp(const Subject &subject, const std::string &logPath, SubjectProcess &process, Result &result)
    {
        // Starts the letters over, so that a run does not depend on how many the one before used.
        keys = KeySequence();
        if (!process.start(subject.arguments, logPath)) {
            result.failure = "could not be started";
            return false;
        }
        std::fprintf(stderr, "%s: started, waiting for its first sound\n", subject.name.c_str());
        if (!warmUp(process)) {
            // Asked before terminate(), after which the process would count as ended whatever the
            // cause.
            result.failure = process.isRunning() ? "made no sound within 30 s" : "ended before its first sound";
            result.ending = process.terminate(5.0);
            printLogSummary(logPath, result.ending);
            return false;
        }
        return true;
    }

    static bool closeMainWindow(WindowChurn &windows)
    {
        // A window that does not turn up within 15 s counts as closed, at the price of that wait.
        // False means one was asked to close and was still shown 15 s later.
        if (!waitFor([&] { return windows.mainWindowShown(); }))
            return true;
        windows.closeMainWindow();
        return waitFor([&] { return !windows.mainWindowShown(); });
    }

    static double cpuPercentOver(SubjectProcess &process, double seconds)
    {
        const double before = processCpuSeconds(process.pid());
        const double from = monotonicSeconds();
        sleepSeconds(seconds);
        // Divides by the time that really passed, since a sleep can run over: 0.06 s of CPU in 30
        // s gives 0.2%.
        return 100.0 * (processCpuSeconds(process.pid()) - before) / (monotonicSeconds() - from);
    }

    // The figures users feel, over minutes of the mixed pattern. Returns when the last key went up.
    double measureMixed(const Subject &subject, Result &result)
    {
        std::fprintf(stderr, "%s: %zu presses of the mixed pattern\n", subject.name.c_str(), pattern.size());
        std::vector<double> moments;
        // Presses follow a schedule of absolute moments, so small delays inside a burst do not add
        // up.
        double next = monotonicSeconds() + 0.5;
        for (const Step &step : pattern) {
            for (int i = 0; i < step.burst; ++i) {
                sleepUntil(next);
                const char letter = keys.next();
                // No hold here, and the moment is not kept: burst keys load the subject but give
                // no latency.
                sender.press(letter);
                sender.release(letter);
                next += 0.03;
            }
            next += step.gap;
            sleepUntil(next);
            moments.push_back(tap());
            // tap() returns after the hold, past the planned moment, so the next gap counts from
            // the key going up. A press at 10.00 s goes up at 10.15, and a gap of 0.3 s puts the
            // next at 10.45.
            next = std::max(next, monotonicSeconds());
        }
        // Lets the sound of the last press reach the capture. The search starts after the last
        // key, so its work cannot disturb the timing of the presses.
        sleepSeconds(0.5);
        std::vector<double> latencies;
        std::vector<double> firstMinute;
        std::vector<double> lastMinute;
        result.damaged = subject.sound.empty() ? -1 : 0;
        for (double moment : moments) {
            const long onset = capture.onsetIndexAfter(moment, onsetSearch);
            // In milliseconds: an onset at 100.012 s for a press at 100.000 gives 12. A lost press
            // stays in the list as NaN.
            const double latency = onset < 0 ? NAN : (capture.timeOf(std::size_t(onset)) - moment) * 1000.0;
            latencies.push_back(latency);
            // In a pattern shorter than a minute both lists hold the same presses, and the two
            // medians agree. A difference over a longer one shows latency that drifts.
            if (moment - moments.front() < minute)
                firstMinute.push_back(latency);
            if (moments.back() - moment < minute)
                lastMinute.push_back(latency);
            if (onset >= 0 && !subject.sound.empty() && !playedWhole(capture, std::size_t(onset), subject.sound, subject.gain))
                ++result.damaged;
        }
        result.mixed = summarise(latencies);
        result.firstMinuteMedian = median(firstMinute);
        result.lastMinuteMedian = median(lastMinute);
        result.patternMinutes = (moments.back() - moments.front()) / minute;
        // The planned moment of the last release, from which measureIdle counts its idle time.
        return moments.back() + holdTime;
    }

    // What waiting costs, then the first press after it.
    void measureIdle(const Subject &subject, SubjectProcess &process, double lastKey, Result &result)
    {
        std::fprintf(stderr, "%s: idle for %.0f s\n", subject.name.c_str(), idleTime);
        const double cpuFrom = lastKey + idleTime - cpuWindow - 5.0;
        // The wait before the reading leaves out what the program still does just after the last
        // key.
        sleepUntil(cpuFrom);
        const double cpuBefore = processCpuSeconds(process.pid());
        const double measuredFrom = monotonicSeconds();
        sleepUntil(cpuFrom + cpuWindow);
        const double cpuAfter = processCpuSeconds(process.pid());
        result.idleCpuPercent = 100.0 * (cpuAfter - cpuBefore) / (monotonicSeconds() - measuredFrom);
        // Read before the next press, so that it shows the program still at rest.
        result.residentIdle = residentKilobytes(process.pid());
        sleepUntil(lastKey + idleTime);
        const double afterIdle = tap();
        // The hold has already taken 150 ms, so the search window is over by now; this gives the
        // capture time to receive what was played.
        sleepSeconds(0.3);
        result.firstAfterIdle = capture.onsetAfter(afterIdle, onsetSearch);
    }

    // Cost and survival of keys as fast as the X server takes them; their sounds overlap and go uncounted.
    void measureBurst(const Subject &subject, SubjectProcess &process, Result &result)
    {
        std::fprintf(stderr, "%s: a burst of %d presses\n", subject.name.c_str(), burstPresses);
        // Lets the sound of the press after idle finish, so that its cost stays out of the
        // burst's.
        sleepSeconds(1.0);
        const double cpuBefore = processCpuSeconds(process.pid());
        const double start = monotonicSeconds();
        // No pause between keys: each event opens its own connection and waits for a reply, which
        // sets the pace. The 1000 presses make 2000 connections.
        for (int i = 0; i < burstPresses; ++i) {
            const char letter = keys.next();
            sender.press(letter);
            sender.release(letter);
        }
        // Taken before the wait, so this is sending time alone. The CPU figure below also covers
        // the 2 s after it, when the subject may still be working through the keys.
        result.burstSeconds = monotonicSeconds() - start;
        sleepSeconds(2.0);
        result.burstCpuSeconds = processCpuSeconds(process.pid()) - cpuBefore;
        result.residentAfterBurst = residentKilobytes(process.pid());
        result.aliveAfterBurst = process.isRunning();
        // A process can survive the burst and yet fall silent, so ten normal presses are listened
        // for one by one.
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
        // The hold counts from the stamp of the press and not from the return of press(), so the
        // round trip in there does not lengthen it.
        sleepUntil(moment + holdTime);
        sender.release(letter);
        return moment;
    }

    // Presses every half second until the subject sounds: it is then listening and connected.
    bool warmUp(SubjectProcess &process)
    {
        const double deadline = monotonicSeconds() + warmUpLimit;
        // Stops early when the subject has ended, which the caller tells apart from silence by
        // asking isRunning() again.
        while (monotonicSeconds() < deadline && process.isRunning()) {
            const double moment = tap();
            sleepSeconds(0.3);
            // A NaN means no onset in the window. The press is then tried again with the next
            // letter, about 0.45 s after the last.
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
        // Reads the log as a stream and counts line ends, so its text is not held as a whole. A
        // log that cannot be opened counts 0 lines.
        const auto lines = std::count(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>(), '\n');
        std::fprintf(stderr, "it ended: %s; its output: %ld lines in %s\n", ending.c_str(), long(lines), path.c_str());
    }

    SinkCapture &capture;
    const XTestKeySender &sender;
    const std::vector<Step> pattern;
    KeySequence keys;
};

std::string number(double value, int decimals)
{
    // The one place where a missing figure becomes "-"; sums and ratios carry NaN through to here.
    if (std::isnan(value))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void row(const char *label, double ours, double peer, int decimals)
{
    // Thrumwicks over the peer, so for latency and cost less than 1 is better: 12 ms against 15 ms
    // gives 0.80. A peer figure of zero, such as no lost presses, gives "-" instead of a division
    // by zero.
    const double ratio = std::isfinite(ours) && std::isfinite(peer) && peer != 0 ? ours / peer : NAN;
    std::printf("%-46s %12s %14s %10s\n", label, number(ours, decimals).c_str(), number(peer, decimals).c_str(),
                number(ratio, 2).c_str());
}

void textRow(const char *label, const std::string &ours, const std::string &peer)
{
    std::printf("%-46s %12s %14s %10s\n", label, ours.c_str(), peer.c_str(), "-");
}

double megabytes(long kilobytes)
{
    // The unset -1 has to turn into NaN here, or it would print as a small negative size. 51200 kB
    // gives 50.0.
    return kilobytes < 0 ? NAN : kilobytes / 1024.0;
}

void printTable(const Result &ours, const Result &peer, const std::string &peerName, std::size_t presses, unsigned seed)
{
    // Hides what a stopped run left behind: its soundedAfterBurst of 0, for example, would
    // otherwise read as ten silent presses.
    const auto when = [](const Result &result, double value) { return result.measured ? value : NAN; };
    const auto yesNo = [](const Result &result, bool value) {
        return result.measured ? std::string(value ? "yes" : "no") : std::string("-");
    };
    const char *server = std::getenv("THRUMWICKS_SOUND_SERVER");
    std::printf("\nKey to sound on %s: %zu letters of a mixed pattern (seed %u: gaps of 0.3 to 15 s, most\n"
                "of them 0.3 to 1.5 s, and bursts of 50 keys 30 ms apart), each held %.0f ms; one X connection\n"
                "per key event; a burst of %d at the end.\n",
                server ? server : "?", presses, seed, holdTime * 1000, burstPresses);
    std::printf("Onset: in what a pipe sink played, the first sample at or above -30 dBFS after 10 ms below it,\n"
                "from 5 ms before the press to %.0f ms after it (later counts as lost: the peer sounds the release then).\n\n",
                holdTime * 1000);
    std::printf("%-46s %12s %14s %10s\n", "figure", "thrumwicks", peerName.c_str(), "ratio");
    row("key to sound, median (ms)", when(ours, ours.mixed.median), when(peer, peer.mixed.median), 2);
    row("key to sound, 95th percentile (ms)", when(ours, ours.mixed.p95), when(peer, peer.mixed.p95), 2);
    row("key to sound, maximum (ms)", when(ours, ours.mixed.max), when(peer, peer.mixed.max), 2);
    row("jitter, interquartile range (ms)", when(ours, ours.mixed.interquartileRange),
        when(peer, peer.mixed.interquartileRange), 2);
    row("median of the first minute (ms)", when(ours, ours.firstMinuteMedian), when(peer, peer.firstMinuteMedian), 2);
    row("median of the last minute (ms)", when(ours, ours.lastMinuteMedian), when(peer, peer.lastMinuteMedian), 2);
    row("minutes of the pattern", when(ours, ours.patternMinutes), when(peer, peer.patternMinutes), 1);
    row("presses lost", when(ours, ours.mixed.missed), when(peer, peer.mixed.missed), 0);
    // The peer's sound is not known to this program, so its column stays empty.
    row("sounds not played whole", when(ours, ours.damaged), NAN, 0);
    row("first press after 60 s idle (ms)", when(ours, ours.firstAfterIdle), when(peer, peer.firstAfterIdle), 2);
    row("idle CPU over 30 s (% of a core)", when(ours, ours.idleCpuPercent), when(peer, peer.idleCpuPercent), 3);
    row("resident memory at idle (MB)", when(ours, megabytes(ours.residentIdle)),
        when(peer, megabytes(peer.residentIdle)), 1);
    row("resident memory after the burst (MB)", when(ours, megabytes(ours.residentAfterBurst)),
        when(peer, megabytes(peer.residentAfterBurst)), 1);
    // The difference is NaN if either reading is missing, which prints as "-".
    row("growth from the burst (MB)", when(ours, megabytes(ours.residentAfterBurst) - megabytes(ours.residentIdle)),
        when(peer, megabytes(peer.residentAfterBurst) - megabytes(peer.residentIdle)), 1);
    row("burst: time to send 1000 presses (s)", when(ours, ours.burstSeconds), when(peer, peer.burstSeconds), 2);
    row("burst: CPU used until 2 s after it (s)", when(ours, ours.burstCpuSeconds), when(peer, peer.burstCpuSeconds), 2);
    textRow("alive after the burst", yesNo(ours, ours.aliveAfterBurst), yesNo(peer, peer.aliveAfterBurst));
    row("presses sounding after the burst (of 10)", when(ours, ours.soundedAfterBurst),
        when(peer, peer.soundedAfterBurst), 0);

    // The CPU rows cannot be finer than this. At 100 ticks a second a tick is 10 ms, or 0.033%
    // over 30 s, so an idle figure of that size is a single tick.
    std::printf("\nCPU is counted in clock ticks of %.0f ms: over 30 s one tick is %.3f%% of a core.\n",
                1000.0 / double(sysconf(_SC_CLK_TCK)), 100.0 / double(sysconf(_SC_CLK_TCK)) / cpuWindow);
    // The pairs hold references to the two results, so nothing but the names is copied.
    for (const auto &[name, result] : {std::pair<std::string, const Result &>{"thrumwicks", ours},
                                       std::pair<std::string, const Result &>{peerName, peer}}) {
        if (!result.failure.empty())
            std::printf("%s: %s.\n", name.c_str(), result.failure.c_str());
        if (!result.ending.empty())
            std::printf("%s at the end: %s.\n", name.c_str(), result.ending.c_str());
    }
}

void printWindowsTable(const WindowsResult &result, std::size_t presses, unsigned seed)
{
    const Result &quiet = result.quiet;
    const Result &churned = result.churned;
    const auto when = [](const Result &measured, double value) { return measured.measured ? value : NAN; };
    // The last column is windows minus no windows in the row's own unit, not a ratio as in
    // printTable: 12.0 and 12.5 ms give 0.5, and a positive value means the windows cost
    // something.
    const auto difference = [](const char *label, double without, double with, int decimals) {
        std::printf("%-52s %12s %12s %12s\n", label, number(without, decimals).c_str(), number(with, decimals).c_str(),
                    number(with - without, decimals).c_str());
    };
    // For figures that exist with windows alone; the value goes in the second column.
    const auto single = [](const char *label, double value, int decimals) {
        std::printf("%-52s %12s %12s %12s\n", label, "-", number(value, decimals).c_str(), "-");
    };
    // The counterpart for the quiet run, with the value in the first column.
    const auto quietOnly = [](const char *label, double value, int decimals) {
        std::printf("%-52s %12s %12s %12s\n", label, number(value, decimals).c_str(), "-", "-");
    };
    const char *server = std::getenv("THRUMWICKS_SOUND_SERVER");
    std::printf("\nKey to sound on %s with thrumwicks' windows: the same %zu letters of the mixed pattern (seed %u)\n"
                "twice, once with no window open, once while every %.1f s the tray panel is shown or hidden by a\n"
                "click on the tray icon, or the main window opened (by a second start) or closed: %d steps.\n"
                "Then at rest, %.0f s after each change, CPU over %.0f s.\n\n",
                server ? server : "?", presses, seed, churnPeriod, result.churnSteps, settleTime, cpuWindow);
    std::printf("%-52s %12s %12s %12s\n", "figure", "no windows", "windows", "difference");
    difference("key to sound, median (ms)", when(quiet, quiet.mixed.median), when(churned, churned.mixed.median), 2);
    difference("key to sound, 95th percentile (ms)", when(quiet, quiet.mixed.p95), when(churned, churned.mixed.p95), 2);
    difference("key to sound, maximum (ms)", when(quiet, quiet.mixed.max), when(churned, churned.mixed.max), 2);
    difference("jitter, interquartile range (ms)", when(quiet, quiet.mixed.interquartileRange),
               when(churned, churned.mixed.interquartileRange), 2);
    difference("presses lost", when(quiet, quiet.mixed.missed), when(churned, churned.mixed.missed), 0);
    difference("sounds not played whole", when(quiet, quiet.damaged), when(churned, churned.damaged), 0);
    // These four need no check of the measured flag, since they start unset and are filled just
    // when their state was reached.
    single("idle CPU, main window and panel open (% of a core)", result.cpuWindowsOpen, 3);
    single("resident memory, main window and panel open (MB)", megabytes(result.residentWindowsOpen), 1);
    single("idle CPU once both were closed (% of a core)", result.cpuWindowsClosed, 3);
    single("resident memory once both were closed (MB)", megabytes(result.residentWindowsClosed), 1);
    quietOnly("idle CPU, main window closed after launch (% of a core)", when(quiet, quiet.idleCpuPercent), 3);
    quietOnly("resident memory, main window closed after launch (MB)", when(quiet, megabytes(quiet.residentIdle)), 1);
    for (const auto &[name, measured] : {std::pair<std::string, const Result &>{"no windows", quiet},
                                         std::pair<std::string, const Result &>{"windows", churned}}) {
        if (!measured.failure.empty())
            std::printf("%s: %s.\n", name.c_str(), measured.failure.c_str());
    }
}

// The tray the windows run needs, for as long as it lives.
class TrayHost {
public:
    TrayHost()
    {
        // The list must end in null. The spawn looks for trayer on PATH, and its window is the one
        // WindowChurn finds under the title "panel".
        const char *arguments[] = {"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                                   "--width", "200", "--height", "32", nullptr};
        if (posix_spawnp(&processId, "trayer", nullptr, nullptr, const_cast<char **>(arguments), environ) != 0)
            processId = -1;
    }
    ~TrayHost()
    {
        if (processId > 0) {
            // Asks the tray to quit, then waits for it, so that no zombie is left.
            kill(processId, SIGTERM);
            waitpid(processId, nullptr, 0);
        }
    }
    // Says that the spawn worked, not that the tray is ready; main also waits for its window to
    // show.
    bool isRunning() const { return processId > 0; }

private:
    pid_t processId = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    int presses = 220;
    unsigned seed = 1;
    bool windowsRun = false;
    int argument = 1;
    // Options come as a name and a value, hence steps of two and the test that one more argument
    // follows. An unknown option ends the loop and then counts as a program path.
    for (; argument + 1 < argc && std::strncmp(argv[argument], "--", 2) == 0; argument += 2) {
        if (std::strcmp(argv[argument], "--windows") == 0) {
            windowsRun = true;
            // This option has no value, so one step is taken back: at index 1 it becomes 0, and
            // the loop's 2 leads on to index 2.
            --argument;
        } else if (std::strcmp(argv[argument], "--presses") == 0)
            presses = std::max(1, std::atoi(argv[argument + 1]));
        else if (std::strcmp(argv[argument], "--seed") == 0)
            seed = unsigned(std::strtoul(argv[argument + 1], nullptr, 10));
        else
            break;
    }
    // What is left must be the programs: one with --windows, otherwise two.
    if (argc - argument != (windowsRun ? 1 : 2)) {
        std::fprintf(stderr, "usage: key_to_sound [--presses N] [--seed S] THRUMWICKS_PROGRAM PEER_PROGRAM\n"
                             "       key_to_sound --windows [--presses N] [--seed S] THRUMWICKS_PROGRAM\n");
        return 2;
    }
    // Checked before anything is written or pressed, because the settings record of the user scope
    // is overwritten below and the keys go to whatever display is named.
    const char *session = std::getenv("THRUMWICKS_TEST_SESSION");
    if (!session || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "key_to_sound: run it inside tests/harness/with-servers --x11 --pulse\n");
        return 2;
    }
    const XTestKeySender sender;
    // Without the full alphabet the sender returns NaN for its presses and no sound could be
    // timed.
    if (!sender.isUsable()) {
        std::fprintf(stderr, "key_to_sound: the X server offers no XTest or no letter keys\n");
        return 1;
    }
    const AppSettings settings = thrumwicksSettings();
    // Has to come before the program is started, which is when the settings should be in place.
    if (!writeThrumwicksSettings(settings)) {
        std::fprintf(stderr, "key_to_sound: cannot write the settings record\n");
        return 1;
    }
    const std::string program = argv[argument];
    // The sound is read from the files installed beside the program under test, so the check
    // compares with what that copy ships.
    Subject ours{"thrumwicks", {program}, shippedSound(program, settings.selectedSoundID), settings.masterVolume};
    if (ours.sound.empty()) {
        std::fprintf(stderr, "key_to_sound: cannot read the shipped key sound\n");
        return 1;
    }

    // One capture runs through the whole session, over both subjects or both runs, and stops
    // before the table is printed.
    SinkCapture capture;
    if (!capture.start())
        return 1;
    const std::vector<Step> pattern = mixedPattern(seed, presses);
    Measurement measurement(capture, sender, pattern);
    // Also needed without --windows: the first run uses it to close the main window.
    WindowChurn windows(program);
    if (windowsRun) {
        // Up before the program starts, which then shows its icon at once.
        const TrayHost trayHost;
        // Leaving this block ends the tray host, after the runs have ended the program that used
        // it.
        if (!trayHost.isRunning() || !waitFor([&] { return windows.trayHostShown(); })) {
            std::fprintf(stderr, "key_to_sound: cannot start the tray host, trayer\n");
            return 1;
        }
        WindowsResult result;
        // The quiet run has the tray host too, so the two runs differ in what the windows do and
        // not in the tray being there.
        result.quiet = measurement.run(ours, std::string(session) + "/thrumwicks.log", &windows);
        sleepSeconds(2.0);
        measurement.runWithWindows(ours, std::string(session) + "/thrumwicks-windows.log", windows, result);
        capture.stop();
        printWindowsTable(result, pattern.size(), seed);
        // Success needs both runs measured; lost or damaged sounds show in the table and do not
        // change the exit code.
        return result.quiet.measured && result.churned.measured ? 0 : 1;
    }
    const Result ourResult = measurement.run(ours, std::string(session) + "/thrumwicks.log", &windows);
    sleepSeconds(2.0);
    const std::string peerName = "bucklespring";
    // No expected sound, so playback is not compared, and the run below gets no windows to close.
    const Subject peer{peerName, {argv[argument + 1]}, {}, 0};
    const Result peerResult = measurement.run(peer, std::string(session) + "/peer.log");
    capture.stop();

    printTable(ourResult, peerResult, peerName, pattern.size(), seed);
    // The table is printed even if a subject failed, with "-" for its figures and the reason
    // below.
    return ourResult.measured && peerResult.measured ? 0 : 1;
}
