/*
 * Reads the desktop's colour scheme over D-Bus and passes it to the base class. The constructor
 * subscribes to changes and then sends an asynchronous read, which falls back to the older method
 * on error. Once a change signal has arrived, read answers are ignored.
 */
#include "Platform/Appearance/DesktopPortalAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal's value: 1 prefers dark; 0 (no preference) and 2 (prefers light) are light.
// The older Read method wraps the value in one more variant.
ColorScheme portalColorScheme(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    // A value that does not convert to a number counts as light.
    return ok && scheme == 1 ? ColorScheme::dark : ColorScheme::light;
}

} // namespace

DesktopPortalAppearance::DesktopPortalAppearance(QDBusConnection connection, QObject *parent)
    : ApplicationAppearance(parent), bus(std::move(connection))
{
    if (!bus.isConnected())
        return;
    // Subscribing before reading leaves no gap in which a change could be missed. The SLOT text is
    // matched at run time, so it must follow any change to the slot's signature.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(QStringLiteral("ReadOne"));
}

void DesktopPortalAppearance::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << appearanceNamespace << colorSchemeKey;
    // The watcher is a child of this object, so destroying the object also drops a pending answer.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // This also skips the fallback: if ReadOne fails after a change signal, no second read is
        // needed.
        if (changeSeen)
            return;
        // Only a failed ReadOne leads to another call. A failed Read ends the chain and leaves the
        // scheme as it was.
        if (!reply.isError())
            setDesktopColorScheme(portalColorScheme(reply.value().variant()));
        else if (method == u"ReadOne") // portals before version 2 have only Read
            read(QStringLiteral("Read"));
    });
}

void DesktopPortalAppearance::settingChanged(const QString &settingNamespace, const QString &key,
                                             const QDBusVariant &value)
{
    // The signal reports every setting of the portal, so others must not set changeSeen.
    if (settingNamespace != appearanceNamespace || key != colorSchemeKey)
        return;
    changeSeen = true;
    setDesktopColorScheme(portalColorScheme(value.variant()));
}
