#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// Keeps the program to one process per user session, so that no key sounds twice: the
// first process listens on a local socket, and a later one reaches it there and ends.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // In XDG_RUNTIME_DIR; without one, in the private runtime directory Qt makes.
    static QString defaultServerName();

    explicit SingleInstance(QString serverName = defaultServerName());

    // True when this process is now the instance. False when another one runs; it has
    // been told that the program was started again.
    bool claim();

signals:
    // The program was started again while this instance runs.
    void anotherInstanceStarted();

private:
    void acceptConnections();

    QString serverName;
    QLocalServer server;
};
