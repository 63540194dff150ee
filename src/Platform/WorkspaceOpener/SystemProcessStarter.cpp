/*
 * Passes lookups and starts straight to Qt, whose detached processes live on after this program
 * exits.
 */
#include "Platform/WorkspaceOpener/SystemProcessStarter.h"

#include <QProcess>
#include <QStandardPaths>

QString SystemProcessStarter::findExecutable(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

bool SystemProcessStarter::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
