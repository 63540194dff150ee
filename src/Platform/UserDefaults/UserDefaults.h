#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The user's store of settings: data values (raw bytes) by key.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The data value stored under key; none when there is none or the entry holds another kind of value.
    virtual std::optional<QByteArray> data(const QString &key) const = 0;
    // Replaces the entry under key. A store that cannot be written keeps its previous entry.
    virtual void setData(const QString &key, const QByteArray &data) = 0;

    // The process-wide store in the user's configuration directory.
    static UserDefaults &standard();
};
