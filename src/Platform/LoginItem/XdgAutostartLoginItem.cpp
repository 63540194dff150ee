/*
 * Keeps the login item as one autostart file and derives its state from that file on each call,
 * with nothing cached. status() parses the entry, checks that its program can be found and then
 * looks for a switch-off. registerItem() builds a fresh entry, carries over the switch keys of the
 * old one and replaces the file; unregisterItem() deletes it, and the switch keys go with it.
 */
#include "Platform/LoginItem/XdgAutostartLoginItem.h"

#include "Platform/LoginItem/DesktopEntry.h"
#include "Platform/LoginItem/LoginItemLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QString hiddenKey = QStringLiteral("Hidden");
const QString gnomeEnabledKey = QStringLiteral("X-GNOME-Autostart-enabled");

bool isSwitchKey(const QString &key)
{
    // Names the keys that survive registering, whatever their value; isSwitchedOff() judges the
    // value.
    return key == hiddenKey || key == gnomeEnabledKey;
}

bool isSwitchedOff(const QPair<QString, QString> &entry)
{
    // The two keys have opposite senses, and the comparison is exact: Hidden=True does not count
    // as switched off.
    return (entry.first == hiddenKey && entry.second == u"true")
        || (entry.first == gnomeEnabledKey && entry.second == u"false");
}

QByteArray readEntry(const QString &path)
{
    QFile file(path);
    // An unreadable file looks like an empty one: it yields no keys, hence no program, and
    // status() reports notRegistered.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString value(const QList<QPair<QString, QString>> &keys, const QString &key)
{
    // With duplicate keys the first one wins; a missing key gives an empty string, the same as an
    // empty value.
    for (const auto &[name, value] : keys) {
        if (name == key)
            return value;
    }
    return {};
}

bool isInstalled(const QString &program)
{
    // A bare name such as foo is searched for in PATH instead.
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The program the entry starts, when the desktop would find it; TryExec, when
// given, must be found too.
std::optional<QString> installedProgram(const QList<QPair<QString, QString>> &keys)
{
    const QString tryExec = value(keys, QStringLiteral("TryExec"));
    if (!tryExec.isEmpty() && !isInstalled(tryExec))
        return std::nullopt;
    // A missing Exec arrives as an empty string, for which execProgram() gives none.
    const std::optional<QString> program = DesktopEntry::execProgram(value(keys, QStringLiteral("Exec")));
    if (!program || !isInstalled(*program))
        return std::nullopt;
    return program;
}
}

XdgAutostartLoginItem::XdgAutostartLoginItem() : entryPath(defaultEntryPath()) {}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString entryPath, QString programPath)
    : entryPath(std::move(entryPath)), programPath(std::move(programPath))
{
}

QString XdgAutostartLoginItem::defaultEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/thrumwicks.desktop");
}

LoginItemStatus XdgAutostartLoginItem::status()
{
    if (!QFileInfo(entryPath).isFile())
        return LoginItemStatus::notRegistered;
    const auto keys = DesktopEntry::mainGroupKeys(readEntry(entryPath));
    // An entry whose program is gone (a moved build, a removed copy) starts nothing.
    if (!installedProgram(keys))
        return LoginItemStatus::notRegistered;
    // Scans all keys rather than using value(), so one switch-off is enough even when a duplicate
    // key says otherwise.
    return std::any_of(keys.begin(), keys.end(), isSwitchedOff) ? LoginItemStatus::requiresApproval
                                                                  : LoginItemStatus::enabled;
}

bool XdgAutostartLoginItem::registerItem()
{
    const QString program = programPath.value_or(QCoreApplication::applicationFilePath());
    // Done before anything is touched on disk, so a path that cannot be expressed leaves the
    // existing entry as it was.
    const std::optional<QString> exec = DesktopEntry::execValue(program);
    if (!exec) {
        qCWarning(loginItemLog) << "Launch at login could not be set up: an autostart entry cannot name the program's path.";
        return false;
    }

    QString content = QStringLiteral("[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=%1\n").arg(*exec);
    // The old entry must be read before the commit below replaces it; its keys serve both the
    // switch keys and the log message at the end.
    const bool existed = QFileInfo(entryPath).isFile();
    const auto previousKeys = DesktopEntry::mainGroupKeys(readEntry(entryPath));
    // The user's switch-off in the desktop's settings survives registering again.
    for (const auto &[key, value] : previousKeys) {
        // Values go back unescaped and unchanged, because mainGroupKeys() never decoded them.
        if (isSwitchKey(key))
            content += key + u'=' + value + u'\n';
    }

    // Writes to a temporary file that takes the entry's place only in commit(), so a failure at
    // any step keeps the old entry whole. The folder comes first, since the temporary file is
    // created in it.
    QSaveFile file(entryPath);
    if (!QDir().mkpath(QFileInfo(entryPath).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(content.toUtf8()) < 0 || !file.commit()) {
        qCWarning(loginItemLog).noquote() << "Launch at login could not be set up:" << entryPath << "could not be written.";
        return false;
    }
    // Being an info message, it shows only when the category's level is lowered.
    if (existed && !installedProgram(previousKeys))
        qCInfo(loginItemLog).noquote() << "Launch at login now starts" << program
                                       << "instead of a program that no longer exists.";
    return true;
}

bool XdgAutostartLoginItem::unregisterItem()
{
    if (!QFileInfo::exists(entryPath) || QFile::remove(entryPath))
        return true;
    qCWarning(loginItemLog).noquote() << "Launch at login could not be switched off:" << entryPath
                                      << "could not be removed.";
    return false;
}
