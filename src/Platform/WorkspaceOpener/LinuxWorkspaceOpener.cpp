/*
 * Turns a link or an application path into at most one detached process start. Ordinary links go
 * to xdg-open, while settings links are split by their query between a local help page and the
 * desktop's settings application. Programs are looked up through the starter first, and a missing
 * program or page yields false, which open() passes on so that its caller can try another target.
 */
#include "Platform/WorkspaceOpener/LinuxWorkspaceOpener.h"

#include "Platform/ResourceLookup/ResourceLookup.h"
#include "Platform/WorkspaceOpener/SystemProcessStarter.h"
#include "Platform/WorkspaceOpener/SystemSettingsTargets.h"

#include <QDir>
#include <QFileInfo>

namespace {
// In order of preference; the first one installed is used.
const QStringList settingsApplications = {
    QStringLiteral("gnome-control-center"),
    QStringLiteral("systemsettings"),
    QStringLiteral("xfce4-settings-manager"),
};
}

LinuxWorkspaceOpener::LinuxWorkspaceOpener(QString helpLanguageTag)
    : LinuxWorkspaceOpener(std::make_unique<SystemProcessStarter>(), ResourceLookup::application().root() + QStringLiteral("/help"),
                           std::move(helpLanguageTag))
{
}

LinuxWorkspaceOpener::LinuxWorkspaceOpener(std::unique_ptr<ProcessStarter> starter, QString helpDirectory,
                                           QString helpLanguageTag)
    : starter(std::move(starter)), helpDirectory(std::move(helpDirectory)), helpLanguageTag(std::move(helpLanguageTag))
{
}

bool LinuxWorkspaceOpener::open(const QUrl &url)
{
    if (!url.isValid())
        return false;
    // A link ending in "?Privacy_ListenEvent" goes to the help page; the same link without that
    // query starts the settings application.
    if (url.scheme() == SystemSettingsTargets::linkScheme) {
        if (url.query() == SystemSettingsTargets::inputMonitoringQuery)
            return openHelpPage();
        return openSettingsApplication();
    }
    return openWithDesktopOpener(url);
}

bool LinuxWorkspaceOpener::openApplication(const QString &path)
{
    return path == SystemSettingsTargets::applicationPath && openSettingsApplication();
}

QString LinuxWorkspaceOpener::helpPagePath() const
{
    return QDir(helpDirectory).filePath(QStringLiteral("keyboard-access.%1.html").arg(helpLanguageTag));
}

bool LinuxWorkspaceOpener::openHelpPage()
{
    const QString page = helpPagePath();
    // Checked here because a started xdg-open already counts as success, even if it then finds no
    // page.
    if (!QFileInfo(page).isFile())
        return false;
    return openWithDesktopOpener(QUrl::fromLocalFile(page));
}

bool LinuxWorkspaceOpener::openSettingsApplication()
{
    for (const QString &name : settingsApplications) {
        const QString program = starter->findExecutable(name);
        // The first program found decides the result, even when its start fails.
        if (!program.isEmpty())
            return starter->startDetached(program, {});
    }
    return false;
}

bool LinuxWorkspaceOpener::openWithDesktopOpener(const QUrl &url)
{
    const QString opener = starter->findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && starter->startDetached(opener, {QString::fromUtf8(url.toEncoded())});
}
