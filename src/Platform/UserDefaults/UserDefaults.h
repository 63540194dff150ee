#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The user's store of settings: data values (raw bytes) by key. Reads and writes
// answer at once from memory; the store reaches the disk on its own time.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The data value stored under key; none when there is none or the entry holds another kind of value.
    virtual std::optional<QByteArray> data(const QString &key) const = 0;
    // Whether an entry of any kind is stored under key (or the store could not be read at all).
    virtual bool contains(const QString &key) const = 0;
    // Replaces the entry under key. A store that cannot be written keeps its previous entry.
    virtual void setData(const QString &key, const QByteArray &data) = 0;
    // Waits until every entry set so far has been written (or its write has failed).
    virtual void synchronize() = 0;
    // Where the entries are kept, for messages to the user.
    virtual QString location() const = 0;

    // The process-wide store in the user's configuration directory.
    static UserDefaults &standard();
};
