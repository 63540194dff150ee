#pragma once

#include "AudioTestSupport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstddef>
#include <vector>

// What the end-to-end tests watch of the real program: what it prints, and what it
// plays while keys are typed.
namespace ProgramUnderTest {

// The sink adds no noise: anything above this is a sound.
inline constexpr float silence = 0.002f;

// Switches on the debug lines that tell when the program begins to listen to key
// presses (never which key) and when a window of it is on the screen; call before
// starting it.
inline void watch(QProcess &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("thrumwicks.keys.debug=true;thrumwicks.windows.debug=true"));
    program.setProcessEnvironment(environment);
}

// Everything the program printed on stderr so far. Kept on the process, so every
// call sees all of it.
inline QByteArray printed(QProcess &program)
{
    const QByteArray all = program.property("printed").toByteArray() + program.readAllStandardError();
    program.setProperty("printed", all);
    return all;
}

// How many times it began to listen: once at launch with sounds on, once more each
// time they are switched on again.
inline int timesListening(QProcess &program)
{
    return int(printed(program).count("Listening to key presses."));
}

// Whether the window of this title was drawn since it was last shown. Until then
// its first frame may hold up the event loop, and the keys with it, for as long as
// software rendering takes to present it: hundreds of milliseconds.
inline bool isOnTheScreen(QProcess &program, const QString &title)
{
    return printed(program).contains("On the screen: " + title.toUtf8() + '\n');
}

// Waits until the program is at rest: no CPU time spent over 300 ms. After its
// windows' first frames nothing of it runs until a key comes, and a key typed
// before then may wait behind a frame.
inline bool waitUntilAtRest(QProcess &program, int timeoutMs = 10000)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(program.processId()));
    const auto cpuTicks = [&stat]() -> qint64 {
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        stat.close();
        // After the command's closing parenthesis: state is field 3, utime 14, stime 15.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
    };
    QElapsedTimer clock;
    clock.start();
    qint64 last = cpuTicks();
    int stillSteps = 0;
    while (last >= 0 && clock.elapsed() < timeoutMs) {
        QTest::qWait(100);
        const qint64 now = cpuTicks();
        stillSteps = now == last ? stillSteps + 1 : 0;
        last = now;
        if (stillSteps >= 3)
            return true;
    }
    return false;
}

// Where each sound starts: the first loud sample after a quiet spell.
inline std::vector<std::size_t> onsets(const std::vector<float> &samples)
{
    std::vector<std::size_t> found;
    const std::size_t gap = AudioTestSupport::sampleRate / 4;
    std::size_t lastLoud = 0;
    bool any = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) <= silence)
            continue;
        if (!any || i - lastLoud > gap)
            found.push_back(i);
        lastLoud = i;
        any = true;
    }
    return found;
}

// Records the sink while the keys are typed, 0.4 s apart, from just before the
// first, until the expected number of sounds has begun.
inline std::vector<float> recordTyping(const SinkCapture &capture, const QStringList &keys,
                                       std::size_t expectedSounds)
{
    const AudioTestSupport::SinkRecording recording(capture);
    QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "400"} + keys);
    // A busy machine may sound the last key well after xdotool returns.
    QElapsedTimer clock;
    clock.start();
    while (onsets(recording.samples()).size() < expectedSounds && clock.elapsed() < 5000)
        QTest::qWait(20);
    return recording.stop();
}

} // namespace ProgramUnderTest
