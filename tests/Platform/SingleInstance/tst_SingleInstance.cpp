/*
 * Plays several program starts with SingleInstance objects in one process and checks which of them
 * may claim, how the first learns of the others, and where the socket lies. The socket belongs in
 * XDG_RUNTIME_DIR if that is private, otherwise in the user's own directory below the temporary
 * directory; if neither will do, claim answers unguarded. Tests of the fallback redirect both
 * places through ScopedEnvironment, which must be in force before SingleInstance is asked. The
 * other tests use the runtime directory of the environment they are run in.
 */
#include "Platform/SingleInstance/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Claim = SingleInstance::Claim;

namespace {

// Sets an environment variable for one scope, or unsets it with a null value.
class ScopedEnvironment {
public:
    // Keeps only the pointer to the name, which must therefore outlive the object; the callers
    // pass literals. A value that is empty but not null sets the variable to an empty string
    // instead of unsetting it.
    ScopedEnvironment(const char *name, const QByteArray &value)
        : name(name), saved(qgetenv(name)), wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }

private:
    const char *name;
    QByteArray saved;
    // Kept beside the value so that a variable that did not exist is removed again rather than
    // left behind empty.
    bool wasSet;
};

// Someone else's socket, listening, as another user could leave in a shared directory.
bool listenAt(QLocalServer &server, const QString &path)
{
    // A socket file left at the path would make listen fail.
    QLocalServer::removeServer(path);
    // Has to be set before listen, which applies it when it creates the socket.
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    return server.listen(path);
}

// The mask drops the file type and keeps the permission bits: a private directory's 040700 becomes
// 0700. The structure starts zeroed, so a path that cannot be examined gives 0 and fails the
// comparison.
mode_t permissions(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// A private directory of another user, as only root can make one.
bool makeAnotherUsersDirectory(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Changing the owner needs root, so callers check the effective user first and skip otherwise.
    return ::mkdir(name.constData(), 0700) == 0 && ::chown(name.constData(), 65534, 65534) == 0;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QString ownDirectoryIn(const QTemporaryDir &temporary) const
    {
        // Must match the name that SingleInstance builds. The user number in it gives users who
        // share a temporary directory separate directories.
        return temporary.filePath(QStringLiteral("thrumwicks-%1").arg(::geteuid()));
    }

private slots:
    // Needs an XDG_RUNTIME_DIR in the test's environment that is set and private; otherwise the
    // name would lie in the fallback directory.
    void nameIsInTheRuntimeDirectory()
    {
        const std::optional<QString> name = SingleInstance::defaultServerName();
        QVERIFY(name);
        QCOMPARE(QFileInfo(*name).absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    }

    void laterStartIsTurnedAwayAndReported()
    {
        SingleInstance first;
        QCOMPARE(first.claim(), Claim::claimed);
        QSignalSpy started(&first, &SingleInstance::anotherInstanceStarted);

        SingleInstance second;
        QCOMPARE(second.claim(), Claim::anotherInstanceRuns);
        // The report arrives through the event loop of `first`, so the test has to wait for it.
        // Waiting before the third start also ties each count to one start: 1 after the second, 2
        // after the third.
        QTRY_COMPARE(started.size(), 1);
        SingleInstance third;
        QCOMPARE(third.claim(), Claim::anotherInstanceRuns);
        QTRY_COMPARE(started.size(), 2);
    }

    void endedInstanceMakesRoom()
    {
        // The optional allows the first instance to be destroyed at a chosen moment while the test
        // goes on.
        std::optional<SingleInstance> first;
        first.emplace();
        QCOMPARE(first->claim(), Claim::claimed);
        first.reset();

        SingleInstance next;
        QCOMPARE(next.claim(), Claim::claimed);
        // A further start shows that `next` really listens and did not merely report a claim.
        SingleInstance after;
        QCOMPARE(after.claim(), Claim::anotherInstanceRuns);
    }

    void crashedInstanceSocketIsReplaced()
    {
        // What a killed instance leaves: the socket file, with nobody listening.
        const QByteArray path = SingleInstance::defaultServerName()->toLocal8Bit();
        // Plain system calls are used because closing the descriptor leaves the socket file in
        // place, whereas a QLocalServer removes its file when it closes.
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most what the address can hold and terminates it, so a path too long for
        // sun_path would be cut off.
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        // Fails if the file already exists, so the instances of earlier tests must have removed
        // theirs.
        QCOMPARE(::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(descriptor);
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(path)));

        SingleInstance next;
        QCOMPARE(next.claim(), Claim::claimed);
        QSignalSpy started(&next, &SingleInstance::anotherInstanceStarted);
        SingleInstance later;
        QCOMPARE(later.claim(), Claim::anotherInstanceRuns);
        QTRY_COMPARE(started.size(), 1);
    }

    // Without a usable XDG_RUNTIME_DIR the socket goes to a directory of our own in
    // the temporary directory, made private when missing.
    void withoutRuntimeDirectoryOwnDirectoryIsMade_data()
    {
        // The mode is given as octal text. A null value stands for an unset variable.
        QTest::addColumn<QByteArray>("runtimeDirectoryMode");
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("open to others") << QByteArray("0755");
    }
    void withoutRuntimeDirectoryOwnDirectoryIsMade()
    {
        QFETCH(QByteArray, runtimeDirectoryMode);
        QTemporaryDir temporary;
        QTemporaryDir runtime;
        // QTemporaryDir makes its directory private, so it has to be opened up to become unfit.
        // Read in base 8, "0755" gives 493, which is rwxr-xr-x.
        if (!runtimeDirectoryMode.isNull())
            QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), runtimeDirectoryMode.toUInt(nullptr, 8)), 0);
        // Set only after both temporary directories exist, because TMPDIR decides where
        // QTemporaryDir puts them. Locals are destroyed in reverse order, so the variables are
        // also restored before the directories are removed.
        const ScopedEnvironment tmpdir("TMPDIR", temporary.path().toLocal8Bit());
        const ScopedEnvironment xdg("XDG_RUNTIME_DIR",
                                    runtimeDirectoryMode.isNull() ? QByteArray() : runtime.path().toLocal8Bit());

        const QString own = ownDirectoryIn(temporary);
        // This call creates the directory as well as naming it, which the check of its permissions
        // relies on.
        QCOMPARE(SingleInstance::privateDirectory(), std::optional(own));
        QCOMPARE(permissions(own), mode_t(0700));
        QCOMPARE(SingleInstance::defaultServerName(), std::optional(own + QStringLiteral("/thrumwicks.socket")));

        // Found again as made, it is used again.
        QCOMPARE(SingleInstance::privateDirectory(), std::optional(own));
        SingleInstance first;
        QCOMPARE(first.claim(), Claim::claimed);
        SingleInstance second;
        QCOMPARE(second.claim(), Claim::anotherInstanceRuns);
    }

    // Qt's own fallback, runtime-<user>, taken by another user once sent the socket to
    // the shared temporary directory, where anyone listening turned every start away.
    void listenerInTheSharedTemporaryDirectoryIsIgnored()
    {
        if (::geteuid() != 0)
            QSKIP("giving a directory to another user needs root");
        QTemporaryDir temporary;
        const QString userName = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        QVERIFY(makeAnotherUsersDirectory(temporary.filePath(QStringLiteral("runtime-") + userName)));
        const ScopedEnvironment tmpdir("TMPDIR", temporary.path().toLocal8Bit());
        const ScopedEnvironment xdg("XDG_RUNTIME_DIR", QByteArray());
        QLocalServer squatter;
        QVERIFY(listenAt(squatter, temporary.filePath(QStringLiteral("thrumwicks.socket"))));

        SingleInstance instance;
        // Had the listener in the shared directory been asked, the answer would have been
        // anotherInstanceRuns.
        QCOMPARE(instance.claim(), Claim::claimed);
        QVERIFY(QFileInfo::exists(ownDirectoryIn(temporary) + QStringLiteral("/thrumwicks.socket")));
    }

    // A directory that another user made first, or that others may enter, is never
    // trusted: the program then runs unguarded and says so, even when someone listens
    // in the shared temporary directory.
    void foreignOwnDirectoryLeavesTheProgramUnguarded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open to others") << QStringLiteral("mode");
        QTest::newRow("a link to a private directory") << QStringLiteral("link");
        QTest::newRow("another user's") << QStringLiteral("owner");
    }
    void foreignOwnDirectoryLeavesTheProgramUnguarded()
    {
        QFETCH(QString, kind);
        QTemporaryDir temporary;
        const QString own = ownDirectoryIn(temporary);
        const QByteArray ownPath = QFile::encodeName(own);
        if (kind == u"mode") {
            QCOMPARE(::mkdir(ownPath.constData(), 0755), 0);
            // The umask may have taken bits from mkdir's mode: with 077 the directory would be
            // 0700, and so private. chmod sets the exact mode.
            QCOMPARE(::chmod(ownPath.constData(), 0755), 0);
        } else if (kind == u"link") {
            // The target is private and belongs to this user, so the link itself is the only
            // reason left to refuse it.
            const QString target = temporary.filePath(QStringLiteral("elsewhere"));
            QCOMPARE(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
            QVERIFY(QFile::link(target, own));
        } else {
            if (::geteuid() != 0)
                QSKIP("giving a directory to another user needs root");
            QVERIFY(makeAnotherUsersDirectory(own));
        }
        const ScopedEnvironment tmpdir("TMPDIR", temporary.path().toLocal8Bit());
        const ScopedEnvironment xdg("XDG_RUNTIME_DIR", QByteArray());
        // With listeners in both places, contact with either would give anotherInstanceRuns. The
        // expected unguarded thus shows that neither was asked.
        QLocalServer sharedSquatter;
        QVERIFY(listenAt(sharedSquatter, temporary.filePath(QStringLiteral("thrumwicks.socket"))));
        QLocalServer squatter;
        QVERIFY(listenAt(squatter, own + QStringLiteral("/thrumwicks.socket")));

        QCOMPARE(SingleInstance::privateDirectory(), std::nullopt);
        SingleInstance instance;
        // Has to be announced before claim prints it. QTest fails the test if an announced message
        // does not come, so this also checks that the warning appears and names the directory.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(
            "Thrumwicks runs without its one-instance guard: neither XDG_RUNTIME_DIR nor %1 is a directory "
            "that only this user may enter.").arg(own)));
        QCOMPARE(instance.claim(), Claim::unguarded);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_SingleInstance.moc"
