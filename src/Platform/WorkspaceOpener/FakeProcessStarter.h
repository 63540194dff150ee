/*
 * Answers program lookups from a set and logs start requests in a list, so an opener can be driven
 * without launching a process.
 */
#pragma once

#include "Platform/WorkspaceOpener/ProcessStarter.h"

#include <QList>
#include <QSet>

// Knows the programs a test says are installed and records what was started.
class FakeProcessStarter final : public ProcessStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    QString findExecutable(const QString &name) override
    {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    }

    // The request is recorded even when startSucceeds makes the call report failure.
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        starts.append({program, arguments});
        return startSucceeds;
    }

    QSet<QString> installed;
    bool startSucceeds = true;
    QList<Start> starts;
};
