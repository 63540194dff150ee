#include "Platform/SingleInstance/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>


namespace {
constexpr int connectTimeoutMs = 1000;
constexpr int lockTimeoutMs = 2000;
}

QString SingleInstance::defaultServerName()
{
    // XDG_RUNTIME_DIR, or without it a private directory Qt makes for this user (never
    // a name in the shared /tmp, which another user could take first).
    const QString runtimeDirectory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtimeDirectory).filePath(QStringLiteral("thrumwicks.socket"));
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
