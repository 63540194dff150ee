#pragma once

#include "Platform/Appearance/ApplicationAppearance.h"

#include <QDBusConnection>

class QDBusVariant;

// Follows the desktop's colour scheme through the XDG desktop portal's settings:
// read once without blocking, then kept current from its change signal. Light
// until an answer comes, and for good when there is no bus or no portal.
class DesktopPortalAppearance final : public ApplicationAppearance {
    Q_OBJECT

public:
    explicit DesktopPortalAppearance(QDBusConnection connection = QDBusConnection::sessionBus(),
                                     QObject *parent = nullptr);

private slots:
    void settingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);

    QDBusConnection bus;
    // A change signal is newer than any answer still on its way.
    bool changeSeen = false;
};
