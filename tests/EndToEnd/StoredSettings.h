#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

// The program's settings record where it reads it: the private session's
// ~/.config/Thrumwicks/Thrumwicks.conf.
namespace StoredSettings {

inline void store(const QJsonObject &record)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"),
                       QStringLiteral("Thrumwicks"));
    settings.setValue(QStringLiteral("thrumwicks.app.settings.v1"), QJsonDocument(record).toJson(QJsonDocument::Compact));
    settings.sync();
}

// The record as the program last wrote it.
inline QJsonObject read()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"),
                       QStringLiteral("Thrumwicks"));
    return QJsonDocument::fromJson(settings.value(QStringLiteral("thrumwicks.app.settings.v1")).toByteArray()).object();
}

} // namespace StoredSettings
