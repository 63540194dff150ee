#include "Services/Update/AppUpdater.h"

#include "Platform/SoftwareUpdate/UpdateController.h"
#include "Platform/WorkspaceOpener/LinuxWorkspaceOpener.h"

AppUpdater::AppUpdater(QObject *parent)
    : QObject(parent),
      controller(new UpdateController(UpdateController::configuredOptions(), std::make_unique<LinuxWorkspaceOpener>(), this))
{
    controller->startUpdater();
}

void AppUpdater::requestUpdateCheck()
{
    controller->checkForUpdates();
}
