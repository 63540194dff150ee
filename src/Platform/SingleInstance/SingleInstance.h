#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <optional>

// Keeps the program to one process per user session, so that no key sounds twice: the
// first process listens on a local socket, and a later one reaches it there and ends.
// The socket lives only in a directory that this user owns and nobody else may enter;
// without one, the program runs unguarded rather than trust a name others can take.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        // This process is now the instance.
        claimed,
        // Another one runs; it has been told that the program was started again.
        anotherInstanceRuns,
        // No socket could be had; this process runs without the guard, as it said on stderr.
        unguarded,
    };

    // XDG_RUNTIME_DIR when this user owns it with mode 0700; else thrumwicks-<uid> in
    // the temporary directory, made so when missing and used only when found so. None
    // when neither holds.
    static std::optional<QString> privateDirectory();
    // The socket in the private directory; none without one.
    static std::optional<QString> defaultServerName();

    // An absolute socket path; none runs unguarded.
    explicit SingleInstance(std::optional<QString> serverName = defaultServerName());

    Claim claim();

signals:
    // The program was started again while this instance runs.
    void anotherInstanceStarted();

private:
    void acceptConnections();

    std::optional<QString> serverName;
    QLocalServer server;
};
