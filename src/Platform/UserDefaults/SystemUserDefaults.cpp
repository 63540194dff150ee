/*
 * Serves settings from a copy in memory, read once at construction, and saves changes to the file
 * on a second thread. setData() changes the copy and queues the change, writeLoop() writes what is
 * queued as one batch, and synchronize() waits until the changes made so far have been handled.
 * The mutex guards the queue, the two counters and the stop flag; the copy itself is used without
 * it, so callers must not read and set values from several threads at once.
 */
#include "Platform/UserDefaults/SystemUserDefaults.h"

#include "Platform/UserDefaults/SettingsLog.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// The settings object serves only to learn where the platform keeps the file.
QString settingsFilePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Thrumwicks"),
                     QStringLiteral("Thrumwicks"))
        .fileName();
}

} // namespace

SystemUserDefaults::SystemUserDefaults() : filePath(settingsFilePath())
{
    {
        const QSettings settings(filePath, QSettings::IniFormat);
        unreadable = settings.status() != QSettings::NoError;
        // An entry that is not bytes is kept without a value: contains() is true for it, while
        // data() returns none.
        for (const QString &key : settings.allKeys()) {
            // Bytes come back as a byte array; a hand-edited entry reads as text or a list.
            const QVariant value = settings.value(key);
            entries.insert(key, value.typeId() == QMetaType::QByteArray ? std::optional(value.toByteArray())
                                                                        : std::nullopt);
        }
    }
    if (QCoreApplication *application = QCoreApplication::instance()) {
        // Every way out of the event loop passes here, while the program still stands.
        quitConnection = QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { synchronize(); });
    }
    // Started last, since the loop uses members that must be ready by then.
    writer = std::thread([this] { writeLoop(); });
}

SystemUserDefaults::~SystemUserDefaults()
{
    QObject::disconnect(quitConnection);
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping = true;
    }
    changed.notify_one();
    // The writer takes what is pending before it stops.
    writer.join();
}

std::optional<QByteArray> SystemUserDefaults::data(const QString &key) const
{
    return entries.value(key, std::nullopt);
}

bool SystemUserDefaults::contains(const QString &key) const
{
    // After a failed read every key counts as present, so that nobody takes an unread setting for
    // one that was never stored.
    return unreadable || entries.contains(key);
}

void SystemUserDefaults::setData(const QString &key, const QByteArray &data)
{
    entries.insert(key, data);
    {
        const std::lock_guard lock(mutex);
        // A newer value replaces one still waiting for the same key, so only the last is written.
        pending.insert(key, data);
        ++changesMade;
    }
    changed.notify_one();
}

// Blocks the caller until the writer has dealt with the changes counted on entry; later ones do
// not prolong the wait. It returns after a failed write too.
void SystemUserDefaults::synchronize()
{
    std::unique_lock lock(mutex);
    const quint64 target = changesMade;
    written.wait(lock, [&] { return changesWritten >= target; });
}

void SystemUserDefaults::writeLoop()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || !pending.isEmpty(); });
        // Reached with nothing pending only when stopping, so changes queued before the stop are
        // still written.
        if (pending.isEmpty())
            return;
        // The batch and its count are taken under one lock and so match. The lock is then
        // released, so setData() need not wait for the disk.
        const QHash<QString, QByteArray> batch = std::exchange(pending, {});
        const quint64 covered = changesMade;
        lock.unlock();
        const bool succeeded = write(batch);
        // Warns once for a run of failures; a successful write arms the warning again.
        if (!succeeded && !failureReported)
            qCWarning(settingsLog).noquote().nospace() << "The settings could not be saved to " << filePath << '.';
        failureReported = !succeeded;
        lock.lock();
        // If a fourth change arrives while three are written, this becomes 3 and not 4. It
        // advances after a failure too, or synchronize() would wait forever.
        changesWritten = covered;
        written.notify_all();
    }
}

bool SystemUserDefaults::write(const QHash<QString, QByteArray> &batch)
{
    // Opened on the existing file, so keys outside the batch keep their stored values.
    QSettings settings(filePath, QSettings::IniFormat);
    // A new file in place of the old one, never one half written.
    settings.setAtomicSyncRequired(true);
    for (auto entry = batch.begin(); entry != batch.end(); ++entry)
        settings.setValue(entry.key(), entry.value());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

UserDefaults &UserDefaults::standard()
{
    // Made on first use and destroyed at normal program exit, where the destructor waits for the
    // last write.
    static SystemUserDefaults defaults;
    return defaults;
}
