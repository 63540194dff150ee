#pragma once

#include <QProcess>
#include <QStringList>

// Sends keys to the test's X server as the user's keyboard would, to whichever
// window has the focus.
inline bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

inline bool pressKey(const QString &key)
{
    return xdotool({QStringLiteral("key"), key});
}
