#include "Platform/SingleInstance/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace {
constexpr int connectTimeoutMs = 1000;
constexpr int lockTimeoutMs = 2000;
}

QString SingleInstance::defaultServerName()
{
    const QString runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDirectory.isEmpty() && QFileInfo(runtimeDirectory).isDir())
        return QDir(runtimeDirectory).filePath(QStringLiteral("thrumwicks.socket"));
    return QStringLiteral("thrumwicks-%1").arg(::getuid());
}

SingleInstance::SingleInstance(QString serverName) : serverName(std::move(serverName))
{
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::claim()
{
    // Two programs started together would both find no server; the lock lets only one
    // of them look and listen at a time.
    const QString socketPath =
        QDir::isAbsolutePath(serverName) ? serverName : QDir(QDir::tempPath()).filePath(serverName);
    QLockFile lock(socketPath + QStringLiteral(".lock"));
    lock.tryLock(lockTimeoutMs);

    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (socket.waitForConnected(connectTimeoutMs)) {
        socket.disconnectFromServer();
        return false;
    }

    // Nobody answers: whatever socket is left belongs to an instance that has crashed.
    QLocalServer::removeServer(serverName);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    // Should listening fail, the program still runs, unguarded.
    server.listen(serverName);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *connection = server.nextPendingConnection()) {
        connection->deleteLater();
        emit anotherInstanceStarted();
    }
}
