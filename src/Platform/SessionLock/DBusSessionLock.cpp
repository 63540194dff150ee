/*
 * Merges two lock reports into one state: each has a Source record, and update() reports locked
 * while either record says so. The constructor watches both services and then asks for their
 * present state; for logind that takes two calls, first for the session's path, then for its
 * LockedHint. The calls are asynchronous, so answers and signals can cross: whenAnswered()
 * remembers the source's notice count at the time of asking, and heard() raises it, which voids
 * older answers. A bus that is not connected leaves its record unlocked.
 */
#include "Platform/SessionLock/DBusSessionLock.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString loginSession = QStringLiteral("org.freedesktop.login1.Session");
const QString lockedHint = QStringLiteral("LockedHint");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString propertiesChanged = QStringLiteral("PropertiesChanged");

const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");

// Reading a state must not start a service that the bus could activate.
QDBusMessage methodCall(const QString &service, const QString &path, const QString &interface,
                        const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return call;
}

} // namespace

DBusSessionLock::DBusSessionLock(QDBusConnection systemBus, QDBusConnection sessionBus, QObject *parent)
    : SessionLock(parent)
    , systemBus(std::move(systemBus))
    , sessionBus(std::move(sessionBus))
{
    // The parameters hide the members of the same name and have been moved from, hence this-> here
    // and below.
    if (this->systemBus.isConnected()) {
        loginWatcher.setConnection(this->systemBus);
        loginWatcher.addWatchedService(loginService);
        connect(&loginWatcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { findSession(); });
        connect(&loginWatcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            // Clearing the path matters even if logind returns with the same one: followSession()
            // would otherwise take it as already followed and not subscribe again.
            followSession({});
            forget(login);
        });
        // Asks only once the watcher is connected, so a service that appears in between is still
        // noticed.
        findSession();
    }
    if (this->sessionBus.isConnected()) {
        screenSaverWatcher.setConnection(this->sessionBus);
        screenSaverWatcher.addWatchedService(screenSaverService);
        connect(&screenSaverWatcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { readScreenSaver(); });
        connect(&screenSaverWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { forget(screenSaver); });
        // Subscribes before reading, so that a change during the read is not lost; its signal then
        // outdates the answer.
        this->sessionBus.connect(screenSaverService, screenSaverPath, screenSaverInterface,
                                 QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
        readScreenSaver();
    }
}

// Runs answer later, from the event loop. The watcher is a child of this object, so the captured
// reference to a member cannot outlive it. An error changes nothing: the record keeps its last
// state.
template <typename Answer>
void DBusSessionLock::whenAnswered(const QDBusPendingCall &call, Source &source, Answer answer)
{
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, &source, notices = source.notices, answer](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                // Asked at count 3, an answer that arrives after a signal has made it 4 is
                // dropped, as the signal is newer.
                if (source.notices == notices && !finished->isError())
                    answer(*finished);
            });
}

// "auto" is the caller's own session, or its user's graphical session when the
// caller runs outside any (as a program that a user service manager started).
void DBusSessionLock::findSession()
{
    const QDBusPendingCall call = systemBus.asyncCall(
        methodCall(loginService, loginPath, loginManager, QStringLiteral("GetSession"), {QStringLiteral("auto")}));
    whenAnswered(call, login, [this](const QDBusPendingCall &answered) {
        const QDBusPendingReply<QDBusObjectPath> reply = answered;
        followSession(reply.value().path());
        // Read even when the path is unchanged, since the hint may have changed while logind was
        // away.
        readLockedHint();
    });
}

void DBusSessionLock::followSession(const QString &path)
{
    // Avoids a second subscription to the same session, which would deliver each signal twice.
    if (path == sessionPath)
        return;
    const char *slot = SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList));
    // Must use the old path, so it comes before the assignment; otherwise signals of the former
    // session would still arrive.
    if (!sessionPath.isEmpty())
        systemBus.disconnect(loginService, sessionPath, propertiesInterface, propertiesChanged, this, slot);
    sessionPath = path;
    if (!sessionPath.isEmpty())
        systemBus.connect(loginService, sessionPath, propertiesInterface, propertiesChanged, this, slot);
}

void DBusSessionLock::readLockedHint()
{
    if (sessionPath.isEmpty())
        return;
    const QDBusPendingCall call = systemBus.asyncCall(
        methodCall(loginService, sessionPath, propertiesInterface, QStringLiteral("Get"), {loginSession, lockedHint}));
    whenAnswered(call, login, [this](const QDBusPendingCall &answered) {
        const QDBusPendingReply<QDBusVariant> reply = answered;
        // Sets the record directly instead of through heard(): an answer is no notice and must not
        // void other answers on their way.
        login.locked = reply.value().variant().toBool();
        update();
    });
}

void DBusSessionLock::readScreenSaver()
{
    const QDBusPendingCall call = sessionBus.asyncCall(
        methodCall(screenSaverService, screenSaverPath, screenSaverInterface, QStringLiteral("GetActive")));
    whenAnswered(call, screenSaver, [this](const QDBusPendingCall &answered) {
        const QDBusPendingReply<bool> reply = answered;
        screenSaver.locked = reply.value();
        update();
    });
}

void DBusSessionLock::sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                               const QStringList &invalidated)
{
    // The signal is sent for every interface of the session object, and the interface is named
    // only in its first argument.
    if (interface != loginSession)
        return;
    // The new value may come with the signal, or only the news that the old one is no longer
    // valid, which calls for a fresh read.
    if (const auto value = changed.constFind(lockedHint); value != changed.constEnd())
        heard(login, value->toBool());
    else if (invalidated.contains(lockedHint)) {
        // Raised before asking: answers to earlier reads become void, while the new read remembers
        // the new count. Until it is answered, the last known state stands.
        ++login.notices;
        readLockedHint();
    }
}

void DBusSessionLock::screenSaverActiveChanged(bool active)
{
    heard(screenSaver, active);
}

void DBusSessionLock::heard(Source &source, bool locked)
{
    // Counted even when the state stays the same, because an answer still on its way may hold the
    // opposite.
    ++source.notices;
    source.locked = locked;
    update();
}

// A service that left can no longer hold the lock; its successor is read afresh.
void DBusSessionLock::forget(Source &source)
{
    // Going through heard() also voids answers the departed service may still owe. The session
    // stays locked if the other source says so.
    heard(source, false);
}

void DBusSessionLock::update()
{
    setLocked(login.locked || screenSaver.locked);
}
