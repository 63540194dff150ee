#pragma once

#include <QString>
#include <QStringList>

// Finds programs on PATH and starts them detached, never through a shell.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // The program's absolute path, or an empty string when it is not installed.
    virtual QString findExecutable(const QString &name) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};
