#include "Platform/SingleInstance/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int connectTimeoutMs = 1000;
constexpr int lockTimeoutMs = 2000;

// A real directory (not a link to one) of this user that only this user may enter.
bool isPrivateDirectory(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

QString ownDirectory()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("thrumwicks-%1").arg(::geteuid()));
}
} // namespace

std::optional<QString> SingleInstance::privateDirectory()
{
    const QString runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtimeDirectory) && isPrivateDirectory(runtimeDirectory))
        return runtimeDirectory;

    // Made here when missing; one that exists is used only if it is private already,
    // since another user may have made it first.
    const QString own = ownDirectory();
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivateDirectory(own))
        return own;
    return std::nullopt;
}

std::optional<QString> SingleInstance::defaultServerName()
{
    if (const std::optional<QString> directory = privateDirectory())
        return QDir(*directory).filePath(QStringLiteral("thrumwicks.socket"));
    return std::nullopt;
}

SingleInstance::SingleInstance(std::optional<QString> serverName) : serverName(std::move(serverName))
{
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!serverName) {
        qWarning("Thrumwicks runs without its one-instance guard: neither XDG_RUNTIME_DIR nor %s is a "
                 "directory that only this user may enter.",
                 qPrintable(ownDirectory()));
        return Claim::unguarded;
    }

    // Two programs started together would both find no server; the lock lets only one
    // of them look and listen at a time.
    QLockFile lock(*serverName + QStringLiteral(".lock"));
    lock.tryLock(lockTimeoutMs);

    QLocalSocket socket;
    socket.connectToServer(*serverName);
    if (socket.waitForConnected(connectTimeoutMs)) {
        socket.disconnectFromServer();
        return Claim::anotherInstanceRuns;
    }

    // Nobody answers: whatever socket is left belongs to an instance that has crashed.
    QLocalServer::removeServer(*serverName);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(*serverName)) {
        qWarning("Thrumwicks runs without its one-instance guard: %s could not be made (%s).",
                 qPrintable(*serverName), qPrintable(server.errorString()));
        return Claim::unguarded;
    }
    return Claim::claimed;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *connection = server.nextPendingConnection()) {
        connection->deleteLater();
        emit anotherInstanceStarted();
    }
}
