#include "Platform/LoginItem/XdgAutostartLoginItem.h"

#include "Platform/LoginItem/DesktopEntry.h"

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
    return key == hiddenKey || key == gnomeEnabledKey;
}

bool isSwitchedOff(const QPair<QString, QString> &entry)
{
    return (entry.first == hiddenKey && entry.second == u"true")
        || (entry.first == gnomeEnabledKey && entry.second == u"false");
}

QByteArray readEntry(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    return std::any_of(keys.begin(), keys.end(), isSwitchedOff) ? LoginItemStatus::requiresApproval
                                                                  : LoginItemStatus::enabled;
}

bool XdgAutostartLoginItem::registerItem()
{
    const std::optional<QString> exec
        = DesktopEntry::execValue(programPath.value_or(QCoreApplication::applicationFilePath()));
    if (!exec)
        return false;

    QString content = QStringLiteral("[Desktop Entry]\nType=Application\nName=Thrumwicks\nExec=%1\n").arg(*exec);
    // The user's switch-off in the desktop's settings survives registering again.
    for (const auto &[key, value] : DesktopEntry::mainGroupKeys(readEntry(entryPath))) {
        if (isSwitchKey(key))
            content += key + u'=' + value + u'\n';
    }

    if (!QDir().mkpath(QFileInfo(entryPath).absolutePath()))
        return false;
    QSaveFile file(entryPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content.toUtf8());
    return file.commit();
}

bool XdgAutostartLoginItem::unregisterItem()
{
    return !QFileInfo::exists(entryPath) || QFile::remove(entryPath);
}
