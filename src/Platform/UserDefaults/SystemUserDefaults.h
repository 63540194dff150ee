#pragma once

#include "Platform/UserDefaults/UserDefaults.h"

#include <QHash>
#include <QMetaObject>

#include <condition_variable>
#include <mutex>
#include <thread>

// Keeps the entries in the user's native settings file, ~/.config/Thrumwicks/Thrumwicks.conf
// (below XDG_CONFIG_HOME when that is set). The file is read once, when the store is
// made; afterwards the store answers from memory, and a thread of its own writes the
// file, so that no caller waits on the disk. Changes made while a write is under way
// are coalesced: the next write carries only the newest entries. Each write replaces
// the file atomically. What is pending is written when the application's event loop
// ends (a quit, the session's end, SIGTERM) and when the store goes away.
class SystemUserDefaults final : public UserDefaults {
public:
    SystemUserDefaults();
    ~SystemUserDefaults() override;
    SystemUserDefaults(const SystemUserDefaults &) = delete;
    SystemUserDefaults &operator=(const SystemUserDefaults &) = delete;

    std::optional<QByteArray> data(const QString &key) const override;
    bool contains(const QString &key) const override;
    void setData(const QString &key, const QByteArray &data) override;
    void synchronize() override;
    QString location() const override { return filePath; }

private:
    void writeLoop();
    bool write(const QHash<QString, QByteArray> &entries);

    const QString filePath;
    // What the callers see: the file as read, with every change since. None marks an
    // entry of another kind than data.
    QHash<QString, std::optional<QByteArray>> entries;
    // The file exists but could not be read: every entry counts as present and unreadable.
    bool unreadable = false;
    QMetaObject::Connection quitConnection;

    std::mutex mutex;
    std::condition_variable changed;
    std::condition_variable written;
    // Guarded by mutex: the newest entries no write has taken yet, and how far the
    // writes have come, counted in changes.
    QHash<QString, QByteArray> pending;
    quint64 changesMade = 0;
    quint64 changesWritten = 0;
    bool stopping = false;

    // The writer's own, so that it says once that writes fail, until one succeeds.
    bool failureReported = false;
    std::thread writer;
};
