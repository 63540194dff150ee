/*
 * Runs DBusSessionLock against fake logind and screen saver services on two private buses, and
 * checks that it reports locked while either service says so. A fake's state reaches the lock as
 * the reply to a read or as a change signal, both delivered by the event loop. Tests therefore
 * poll for an expected change, and use a Sync round trip before asserting that nothing changed.
 * The last test puts the lock under the keyboard service to see that keys stay silent. The fakes
 * outlive the single tests, so init resets them and starts new buses.
 */
#include "Platform/KeyEvents/FakeKeyEventTap.h"
#include "Platform/SessionLock/DBusSessionLock.h"
#include "Services/Keyboard/GlobalKeyboardMonitorService.h"

#include "../../PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_32");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace

// logind's manager, as far as finding the caller's session goes.
class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    QStringList asked;

public slots:
    QDBusObjectPath GetSession(const QString &sessionID)
    {
        // Every ID gets the same session back. The ID is recorded so that a test can check which
        // one the lock asked for.
        asked.append(sessionID);
        return QDBusObjectPath(sessionPath);
    }
};

// One logind session's properties, of which only LockedHint matters. Also answers
// Sync, which is not logind's: a call to wait on, answered after everything sent
// before it.
class FakeLoginSession : public QDBusVirtualObject {
    Q_OBJECT

public:
    bool locked = false;
    int reads = 0;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // Only the member name is compared, so Sync is answered whichever interface the caller
        // names.
        if (message.member() == u"Sync")
            return connection.send(message.createReply());
        // Get carries the interface name and then the property name, so value(1) is the property;
        // it gives an empty variant when the argument is absent. Returning false leaves the
        // message unhandled, and Qt answers the caller with an error.
        if (message.member() != u"Get" || message.arguments().value(1).toString() != u"LockedHint")
            return false;
        // Counts the reads that arrived here. The reply is sent afterwards, so a higher count does
        // not yet mean that the lock has seen the answer.
        ++reads;
        return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(locked))));
    }
};

// The screen saver service; Sync is the test's own, as above.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    bool active = false;
    int reads = 0;

    void setActive(bool newActive)
    {
        // The value is stored before the signal goes out, so a GetActive call prompted by the
        // signal gets the same answer.
        active = newActive;
        emit ActiveChanged(active);
    }

public slots:
    bool GetActive()
    {
        ++reads;
        return active;
    }
    void Sync() {}

signals:
    void ActiveChanged(bool active);
};

// A fresh pair of buses for each test: the system bus for logind, the session bus
// for the screen saver.
class DBusSessionLockTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> systemDaemon;
    std::unique_ptr<PrivateBus> sessionDaemon;
    QString systemAddress;
    QString sessionAddress;
    // Part of every connection name, for example "system3" in the third round. Qt keeps
    // connections by name, so a new name keeps a test from picking up a connection to an earlier
    // test's bus.
    int round = 0;
    FakeLoginManager manager;
    FakeLoginSession session;
    FakeScreenSaver screenSaver;

    QString connectionName(const char *role) const { return QString::fromLatin1(role) + QString::number(round); }
    // For a name already in use, connectToBus returns the existing connection. Calling this again
    // therefore gives the very connection the lock holds, which roundTrip and the isConnected
    // check depend on.
    QDBusConnection lockSystemBus() { return QDBusConnection::connectToBus(systemAddress, connectionName("system")); }
    QDBusConnection lockSessionBus()
    {
        return QDBusConnection::connectToBus(sessionAddress, connectionName("session"));
    }
    // The fakes have connections separate from the lock's, so their messages pass through the bus
    // daemon as those of another process would.
    QDBusConnection loginBus() { return QDBusConnection::connectToBus(systemAddress, connectionName("login")); }
    QDBusConnection screenSaverBus()
    {
        return QDBusConnection::connectToBus(sessionAddress, connectionName("saver"));
    }

    std::unique_ptr<DBusSessionLock> makeLock()
    {
        return std::make_unique<DBusSessionLock>(lockSystemBus(), lockSessionBus());
    }

    // Offered again after it was withdrawn, the service keeps its objects.
    void offerLogin()
    {
        QDBusConnection bus = loginBus();
        if (!bus.objectRegisteredAt(loginPath)) {
            QVERIFY(bus.registerObject(loginPath, &manager, QDBusConnection::ExportAllSlots));
            QVERIFY(bus.registerVirtualObject(sessionPath, &session));
        }
        // The name is claimed after the objects are in place, because the lock may call as soon as
        // it sees the name appear.
        QVERIFY(bus.registerService(loginService));
    }
    void offerScreenSaver()
    {
        QDBusConnection bus = screenSaverBus();
        if (!bus.objectRegisteredAt(screenSaverPath)) {
            QVERIFY(bus.registerObject(screenSaverPath, &screenSaver,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        }
        QVERIFY(bus.registerService(screenSaverService));
    }

    // The hint changes as logind announces it: with the new value, or with only
    // its name, to be read again.
    void setLockedHint(bool locked, bool withValue = true)
    {
        session.locked = locked;
        QDBusMessage changed =
            QDBusMessage::createSignal(sessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"));
        // PropertiesChanged carries the interface, a map of new values and a list of names whose
        // values are not given. For locked = true this sends {LockedHint: true} with no names, or
        // an empty map with the name alone.
        const QVariantMap values = withValue ? QVariantMap{{QStringLiteral("LockedHint"), locked}} : QVariantMap{};
        const QStringList names = withValue ? QStringList{} : QStringList{QStringLiteral("LockedHint")};
        changed << sessionInterface << values << names;
        QVERIFY(loginBus().send(changed));
    }

    // Waits until what a fake has sent so far has reached the lock: the fake
    // sends in turn, and the lock's connection hands on in the order things came.
    void roundTrip(QDBusConnection bus, const QString &service, const QString &path, const QString &interface)
    {
        // The call must go out on the lock's own connection: only there does the reply queue up
        // behind the signals and replies meant for the lock. On another connection it could arrive
        // before them.
        QDBusPendingCallWatcher watcher(
            bus.asyncCall(QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Sync"))));
        // The reply is handed over by the event loop, which first runs inside wait, so a spy made
        // after the call does not miss it.
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait(5000));
        QVERIFY(!watcher.isError());
    }
    void loginRoundTrip() { roundTrip(lockSystemBus(), loginService, sessionPath, propertiesInterface); }
    void screenSaverRoundTrip()
    {
        roundTrip(lockSessionBus(), screenSaverService, screenSaverPath, QStringLiteral("org.freedesktop.ScreenSaver"));
    }

private slots:
    void init()
    {
        // Raised before any connection is opened, since all the names of this test are built from
        // it.
        ++round;
        manager.asked.clear();
        session.locked = false;
        session.reads = 0;
        screenSaver.active = false;
        screenSaver.reads = 0;
        systemDaemon = std::make_unique<PrivateBus>();
        sessionDaemon = std::make_unique<PrivateBus>();
        systemAddress = systemDaemon->start();
        sessionAddress = sessionDaemon->start();
        QVERIFY2(!systemAddress.isEmpty() && !sessionAddress.isEmpty(), "dbus-daemon (package dbus) is needed");
    }

    void cleanup()
    {
        // The connections are closed before their daemons stop. A test need not have opened all
        // four, as a name that is unknown is passed over.
        for (const char *role : {"system", "session", "login", "saver"})
            QDBusConnection::disconnectFromBus(connectionName(role));
        systemDaemon.reset();
        sessionDaemon.reset();
    }

    void readsTheStateAtStart_data()
    {
        QTest::addColumn<bool>("hasLogin");
        QTest::addColumn<bool>("hasScreenSaver");
        QTest::addColumn<bool>("lockedHint");
        QTest::addColumn<bool>("screenSaverActive");
        QTest::addColumn<bool>("locked");

        QTest::newRow("neither service") << false << false << false << false << false;
        QTest::newRow("logind, unlocked") << true << false << false << false << false;
        QTest::newRow("logind, locked") << true << false << true << false << true;
        QTest::newRow("screen saver, inactive") << false << true << false << false << false;
        QTest::newRow("screen saver, active") << false << true << false << true << true;
        QTest::newRow("both, neither locked") << true << true << false << false << false;
        QTest::newRow("both, logind locked") << true << true << true << false << true;
        QTest::newRow("both, screen saver active") << true << true << false << true << true;
    }

    void readsTheStateAtStart()
    {
        QFETCH(bool, hasLogin);
        QFETCH(bool, hasScreenSaver);
        QFETCH(bool, lockedHint);
        QFETCH(bool, screenSaverActive);
        QFETCH(bool, locked);
        // The states are set before the services appear and no signal is sent, so the lock can
        // learn them only by asking.
        session.locked = lockedHint;
        screenSaver.active = screenSaverActive;
        if (hasLogin)
            offerLogin();
        if (hasScreenSaver)
            offerScreenSaver();

        const auto lock = makeLock();
        // Making the lock does not wait for answers: it starts unlocked, even in the rows that end
        // locked, until the event loop delivers the replies.
        QVERIFY(!lock->isLocked());
        if (hasLogin) {
            // The count shows that the question reached the fake, and the round trip then shows
            // that the answer reached the lock. Without the second step the final comparison could
            // come too early.
            QTRY_COMPARE_WITH_TIMEOUT(session.reads, 1, 5000);
            loginRoundTrip();
            // Its own session, or its user's graphical one when it runs outside any.
            QCOMPARE(manager.asked, QStringList{QStringLiteral("auto")});
        }
        if (hasScreenSaver) {
            QTRY_COMPARE_WITH_TIMEOUT(screenSaver.reads, 1, 5000);
            screenSaverRoundTrip();
        }
        QCOMPARE(lock->isLocked(), locked);
    }

    void followsTheLockedHint()
    {
        offerLogin();
        const auto lock = makeLock();
        // Made before the event loop has run, so it would also catch a signal from the first read.
        // That read answers false, which is no change and must not be announced.
        QSignalSpy changes(lock.get(), &SessionLock::lockedChanged);
        QTRY_COMPARE_WITH_TIMEOUT(session.reads, 1, 5000);

        setLockedHint(true);
        QTRY_VERIFY(lock->isLocked());

        // Another property of the session, and another interface, say nothing of the lock.
        QDBusMessage other =
            QDBusMessage::createSignal(sessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"));
        other << sessionInterface << QVariantMap{{QStringLiteral("IdleHint"), false}} << QStringList{};
        QVERIFY(loginBus().send(other));
        QDBusMessage user =
            QDBusMessage::createSignal(sessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"));
        // This carries LockedHint as false but for another interface, so a lock that ignored the
        // interface name would open here.
        user << QStringLiteral("org.freedesktop.login1.User") << QVariantMap{{QStringLiteral("LockedHint"), false}}
             << QStringList{};
        QVERIFY(loginBus().send(user));
        // Staying locked cannot be polled for, as it is already true. The round trip makes sure
        // that both signals were handled first.
        loginRoundTrip();
        QVERIFY(lock->isLocked());

        // Only the property's name is sent, so the lock has to read the value again. That makes
        // the second read, and one change to locked and one back make the two signals.
        setLockedHint(false, false);
        QTRY_VERIFY(!lock->isLocked());
        QCOMPARE(session.reads, 2);
        QCOMPARE(changes.size(), 2);
    }

    void followsTheScreenSaver()
    {
        offerScreenSaver();
        const auto lock = makeLock();
        // The first read was answered with false by now, so the lock seen below can come only from
        // the signal.
        QTRY_COMPARE_WITH_TIMEOUT(screenSaver.reads, 1, 5000);

        screenSaver.setActive(true);
        QTRY_VERIFY(lock->isLocked());
        screenSaver.setActive(false);
        QTRY_VERIFY(!lock->isLocked());
    }

    void lockedWhileEitherSaysSo()
    {
        offerLogin();
        offerScreenSaver();
        const auto lock = makeLock();
        QTRY_COMPARE_WITH_TIMEOUT(session.reads, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(screenSaver.reads, 1, 5000);

        setLockedHint(true);
        screenSaver.setActive(true);
        QTRY_VERIFY(lock->isLocked());
        setLockedHint(false);
        // Both round trips are needed: the check must come after logind's unlock and after the
        // screen saver's activation, which travel on different buses with no order between them.
        loginRoundTrip();
        screenSaverRoundTrip();
        QVERIFY(lock->isLocked());
        screenSaver.setActive(false);
        QTRY_VERIFY(!lock->isLocked());
    }

    // Screen lockers often start after the programs of the login.
    void followsServicesThatComeLater()
    {
        const auto lock = makeLock();
        // The value is set without a signal, so the lock must notice the name appearing on the bus
        // and ask for the state itself.
        session.locked = true;
        offerLogin();
        QTRY_VERIFY(lock->isLocked());
        setLockedHint(false);
        QTRY_VERIFY(!lock->isLocked());

        screenSaver.active = true;
        offerScreenSaver();
        QTRY_VERIFY(lock->isLocked());
        screenSaver.setActive(false);
        QTRY_VERIFY(!lock->isLocked());
    }

    // One that leaves can no longer hold the lock; when it comes back it is asked again.
    void forgetsAServiceWhileItIsGone_data()
    {
        QTest::addColumn<bool>("login");
        QTest::newRow("logind") << true;
        QTest::newRow("screen saver") << false;
    }

    void forgetsAServiceWhileItIsGone()
    {
        QFETCH(bool, login);
        session.locked = login;
        screenSaver.active = !login;
        // On the second call the objects are still registered, so just the name is claimed again.
        const auto offer = [&] { login ? offerLogin() : offerScreenSaver(); };
        offer();
        const auto lock = makeLock();
        QTRY_VERIFY(lock->isLocked());

        if (login)
            QVERIFY(loginBus().unregisterService(loginService));
        else
            QVERIFY(screenSaverBus().unregisterService(screenSaverService));
        // The fake still holds its locked state here. The unlock comes from the name leaving the
        // bus alone, and the same state locks again once the service is back and has been asked.
        QTRY_VERIFY(!lock->isLocked());
        offer();
        QTRY_VERIFY(lock->isLocked());
    }

    // The lock held by the bus that stays is followed as before.
    void aBusThatVanishesChangesNothingElse_data()
    {
        QTest::addColumn<bool>("sessionBusVanishes");
        QTest::newRow("session bus") << true;
        QTest::newRow("system bus") << false;
    }

    void aBusThatVanishesChangesNothingElse()
    {
        QFETCH(bool, sessionBusVanishes);
        offerLogin();
        offerScreenSaver();
        const auto lock = makeLock();
        QTRY_COMPARE_WITH_TIMEOUT(session.reads, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(screenSaver.reads, 1, 5000);
        // The first answers are let through before the spy is made, so whatever it records comes
        // from the bus going down.
        loginRoundTrip();
        screenSaverRoundTrip();
        QSignalSpy changes(lock.get(), &SessionLock::lockedChanged);

        (sessionBusVanishes ? sessionDaemon : systemDaemon)->stop();
        // The first wait is for the lock's own connection to notice the loss. The pause after it
        // gives the lock time to react, since an absent signal cannot be polled for.
        QTRY_VERIFY(!(sessionBusVanishes ? lockSessionBus() : lockSystemBus()).isConnected());
        QTest::qWait(100);
        QVERIFY(changes.isEmpty());

        // Locks through the service on the bus that is still running: logind when the session bus
        // is gone, the screen saver when the system bus is.
        const auto lockBy = [&](bool locked) {
            if (sessionBusVanishes)
                setLockedHint(locked);
            else
                screenSaver.setActive(locked);
        };
        lockBy(true);
        QTRY_VERIFY(lock->isLocked());
        lockBy(false);
        QTRY_VERIFY(!lock->isLocked());
    }

    void neverLockedWithoutABus()
    {
        const QString nowhere = QStringLiteral("unix:path=/nonexistent/bus");
        DBusSessionLock lock(QDBusConnection::connectToBus(nowhere, connectionName("system")),
                             QDBusConnection::connectToBus(nowhere, connectionName("session")));
        // Gives a late reaction to the failed connections time to show before the lock is checked.
        QTest::qWait(100);
        QVERIFY(!lock.isLocked());
    }

    // The keys typed into the screen locker: none reaches the key handler.
    void keysAreSilentWhileLocked()
    {
        offerLogin();
        // Declared before the service, which gets a bare pointer to it, so that the lock is
        // destroyed last.
        auto lock = makeLock();
        QTRY_COMPARE_WITH_TIMEOUT(session.reads, 1, 5000);
        FakeKeyEventTap *tap = nullptr;
        GlobalKeyboardMonitorService service(
            [&tap](KeyTapCallback callback) {
                auto made = std::make_unique<FakeKeyEventTap>(callback);
                // The service takes ownership of the tap. This pointer is borrowed, to press keys
                // and read the count, and is usable only while the service keeps the tap.
                tap = made.get();
                return made;
            },
            [] { return nullptr; }, lock.get());
        QList<qint64> heard;
        service.startListening([&](qint64 keyCode) { heard.append(keyCode); });
        QVERIFY(tap);

        tap->press(0);
        QTRY_COMPARE(heard, QList<qint64>{0});

        setLockedHint(true);
        QTRY_VERIFY(lock->isLocked());
        // Taken before the presses, so that the later rise proves the tap did dispatch while
        // locked. Otherwise an empty result might only mean that the keys had not been read yet.
        const int dispatched = tap->dispatchCount;
        tap->press(49);
        tap->press(36);
        QTRY_VERIFY(tap->dispatchCount > dispatched);
        QCOMPARE(heard, QList<qint64>{0});

        setLockedHint(false);
        QTRY_VERIFY(!lock->isLocked());
        tap->press(51);
        // 51 comes directly after 0: the keys pressed while locked are dropped for good, not held
        // back and delivered on unlock.
        QTRY_COMPARE(heard, (QList<qint64>{0, 51}));
    }
};

QTEST_GUILESS_MAIN(DBusSessionLockTest)
#include "tst_DBusSessionLock.moc"
