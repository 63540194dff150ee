/*
 * Builds the update controller in the system's language, starts it at once and hands it the checks
 * the user asks for.
 */
#include "Services/Update/AppUpdater.h"

#include "Core/Localization/AppLanguage.h"
#include "Platform/SoftwareUpdate/UpdateController.h"
#include "Platform/WorkspaceOpener/LinuxWorkspaceOpener.h"

AppUpdater::AppUpdater(QObject *parent) : QObject(parent)
{
    // The answers speak the system's language.
    UpdateController::Options options = UpdateController::configuredOptions();
    // The controller and its opener both take the tag from these options, so it is set before
    // either is built.
    options.alertLanguageTag = rawValue(systemDefaultAppLanguage());
    controller = new UpdateController(options, std::make_unique<LinuxWorkspaceOpener>(options.alertLanguageTag), this);
    controller->startUpdater();
}

void AppUpdater::requestUpdateCheck()
{
    controller->checkForUpdates();
}
