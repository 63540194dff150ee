/*
 * Reports whether key presses can be heard and leads the user to where that can be changed.
 * currentStatus() asks the access object afresh on each call and compares the result with
 * lastAnswer, so that the log shows changes and not every refresh. openSystemSettings() tries the
 * settings links in order, then the application path, and leaves the outcome to a later status
 * check.
 */
#include "Services/Permission/InputMonitoringPermissionService.h"

#include "Core/Localization/AppLanguage.h"
#include "Platform/KeyEvents/KeysLog.h"
#include "Platform/ListenEventAccess/LinuxListenEventAccess.h"
#include "Platform/ResourceLookup/ResourceLookup.h"
#include "Platform/WorkspaceOpener/LinuxWorkspaceOpener.h"
#include "Platform/WorkspaceOpener/SystemSettingsTargets.h"

#include <QStringList>
#include <QUrl>

InputMonitoringPermissionService::InputMonitoringPermissionService()
    : InputMonitoringPermissionService(std::make_unique<LinuxListenEventAccess>(),
                                       std::make_unique<LinuxWorkspaceOpener>(rawValue(systemDefaultAppLanguage())))
{
}

InputMonitoringPermissionService::InputMonitoringPermissionService(std::unique_ptr<ListenEventAccess> access,
                                                                   std::unique_ptr<WorkspaceOpener> opener)
    : access(std::move(access)), opener(std::move(opener))
{
}

InputMonitoringPermissionService::~InputMonitoringPermissionService() = default;

InputMonitoringPermissionStatus InputMonitoringPermissionService::currentStatus()
{
    const bool granted = access->checkAccess();
    // Said when it becomes so, not at every refresh.
    if (granted != lastAnswer) {
        // A first answer of granted logs nothing, since hearing keys "again" needs an earlier
        // denial.
        if (!granted) {
            qCWarning(keysLog).noquote().nospace()
                << "Thrumwicks cannot hear key presses in this session, so no key sounds play. The pages in "
                << ResourceLookup::application().root() << "/help explain how to allow it.";
        } else if (lastAnswer) {
            qCInfo(keysLog) << "Key presses can be heard again.";
        }
        lastAnswer = granted;
    }
    return granted ? InputMonitoringPermissionStatus::granted : InputMonitoringPermissionStatus::denied;
}

void InputMonitoringPermissionService::requestAccess()
{
    access->requestAccess();
}

void InputMonitoringPermissionService::openSystemSettings()
{
    for (const QString &link : SystemSettingsTargets::links) {
        const QUrl url(link, QUrl::StrictMode);
        // An invalid link is passed over like one the opener refuses. With the Linux opener, the
        // first link shows the help page; if that fails, the next one tries the settings
        // application.
        if (url.isValid() && opener->open(url))
            return;
    }
    // Nothing is reported if this fails too: the next status refresh tells.
    opener->openApplication(SystemSettingsTargets::applicationPath);
}
