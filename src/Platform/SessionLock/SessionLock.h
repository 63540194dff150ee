#pragma once

#include <QObject>

// Whether the user's session is locked: while it is, whatever is typed goes to the
// screen locker, and no key may sound or be kept. Decided from the desktop's own
// notices, off the key road; the road only asks isLocked(). Unlocked until the
// desktop says otherwise.
class SessionLock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isLocked() const { return locked; }

signals:
    void lockedChanged(bool locked);

protected:
    void setLocked(bool locked);

private:
    bool locked = false;
};
