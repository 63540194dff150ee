#include "Platform/UserDefaults/SystemUserDefaults.h"

SystemUserDefaults::SystemUserDefaults()
    : settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"), QStringLiteral("Thrumwicks"))
{
}

std::optional<QByteArray> SystemUserDefaults::data(const QString &key) const
{
    // Bytes come back as a byte array; a hand-edited entry reads as text or a list and counts as none.
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

void SystemUserDefaults::setData(const QString &key, const QByteArray &data)
{
    settings.setValue(key, data);
    // Written at once, so that a session ending without a clean quit keeps the last change.
    settings.sync();
}

UserDefaults &UserDefaults::standard()
{
    static SystemUserDefaults defaults;
    return defaults;
}
