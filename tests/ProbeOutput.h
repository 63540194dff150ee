#pragma once

#include <QByteArray>
#include <QProcess>

// Whether a probe program's next line of output is the one expected, waiting on a
// loaded machine's budget for it to come.
inline bool nextLineIs(QProcess &process, const QByteArray &expected)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return false;
    }
    return process.readLine().trimmed() == expected;
}
