#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Large numbered records that show whether they were stored whole: a torn write
// loses the end, or mixes two numbers.
namespace SettingsRecord {

inline const QString key = QStringLiteral("thrumwicks.app.settings.v1");
// Large enough that writing it takes a while, so that a kill lands inside writes.
constexpr int fillSize = 512 * 1024;

inline QByteArray make(int number)
{
    const QByteArray label = QByteArray::number(number);
    return "record " + label + ' ' + QByteArray(fillSize, char('a' + number % 26)) + " end " + label;
}

// The record's number when it is whole.
inline std::optional<int> number(const QByteArray &record)
{
    if (!record.startsWith("record "))
        return std::nullopt;
    bool ok = false;
    const int found = record.mid(7, record.indexOf(' ', 7) - 7).toInt(&ok);
    if (!ok || record != make(found))
        return std::nullopt;
    return found;
}

} // namespace SettingsRecord
