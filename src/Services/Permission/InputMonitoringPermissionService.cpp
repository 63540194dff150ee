#include "Services/Permission/InputMonitoringPermissionService.h"

#include "Core/Localization/AppLanguage.h"
#include "Platform/ListenEventAccess/LinuxListenEventAccess.h"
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
    return access->checkAccess() ? InputMonitoringPermissionStatus::granted : InputMonitoringPermissionStatus::denied;
}

void InputMonitoringPermissionService::requestAccess()
{
    access->requestAccess();
}

void InputMonitoringPermissionService::openSystemSettings()
{
    for (const QString &link : SystemSettingsTargets::links) {
        const QUrl url(link, QUrl::StrictMode);
        if (url.isValid() && opener->open(url))
            return;
    }
    // Nothing is reported if this fails too: the next status refresh tells.
    opener->openApplication(SystemSettingsTargets::applicationPath);
}
