#pragma once

#include "Platform/SessionLock/SessionLock.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QString>

class QDBusPendingCall;

// Follows the two notices a Linux desktop gives of its lock, whichever it has,
// and counts the session locked while either says so:
// - logind's LockedHint of this process's session on the system bus (the screen
//   lockers of GNOME, KDE and light-locker set it), from its PropertiesChanged;
// - the screen saver service on the session bus (GetActive, ActiveChanged).
// Each is read once without blocking and then followed; one that leaves the bus
// is forgotten, and read again when it comes back. Without either, or without a
// bus, the session is never locked. Starts no service.
class DBusSessionLock final : public SessionLock {
    Q_OBJECT

public:
    explicit DBusSessionLock(QDBusConnection systemBus = QDBusConnection::systemBus(),
                             QDBusConnection sessionBus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

private slots:
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                  const QStringList &invalidated);
    void screenSaverActiveChanged(bool active);

private:
    // What one of the two notices last said. A notice outdates any answer still
    // on its way: each answer carries the count of notices it was asked after.
    struct Source {
        bool locked = false;
        int notices = 0;
    };

    void findSession();
    void followSession(const QString &path);
    void readLockedHint();
    void readScreenSaver();
    void forget(Source &source);
    void heard(Source &source, bool locked);
    // Calls done when the answer comes, unless a notice came first.
    template <typename Answer>
    void whenAnswered(const QDBusPendingCall &call, Source &source, Answer answer);
    void update();

    QDBusConnection systemBus;
    QDBusConnection sessionBus;
    QDBusServiceWatcher loginWatcher;
    QDBusServiceWatcher screenSaverWatcher;
    QString sessionPath;
    Source login;
    Source screenSaver;
};
