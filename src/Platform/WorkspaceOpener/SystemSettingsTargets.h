#pragma once

#include <QString>
#include <QStringList>

// The targets the permission service asks the opener for, in the order it tries
// them; the opener knows each by these same strings.
namespace SystemSettingsTargets {

inline const QString linkScheme = QStringLiteral("x-apple.systempreferences");
inline const QString inputMonitoringQuery = QStringLiteral("Privacy_ListenEvent");

inline const QStringList links = {
    linkScheme + QStringLiteral(":com.apple.preference.security?") + inputMonitoringQuery,
    linkScheme + QStringLiteral(":com.apple.preference.security"),
    linkScheme + QStringLiteral(":"),
};
inline const QString applicationPath = QStringLiteral("/System/Applications/System Settings.app");

} // namespace SystemSettingsTargets
