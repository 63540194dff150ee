#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppState/AppViewModel.h"
#include "Platform/SharedApplication/GraphicalApplication.h"
#include "Platform/SharedApplication/SessionQuitHandler.h"
#include "Platform/SharedApplication/SystemSharedApplication.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "Services/Update/AppUpdater.h"

int main(int argc, char *argv[])
{
    SessionQuitHandler::holdQuitSignals();
    // Before anything reads the settings: they live in ~/.config/Thrumwicks/Thrumwicks.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Thrumwicks"));
    QCoreApplication::setApplicationName(QStringLiteral("Thrumwicks"));
    const std::unique_ptr<QApplication> application = makeGraphicalApplication(argc, argv);

    SystemSharedApplication sharedApplication;

    // A second process would sound every key twice; it hands over to the first and ends.
    SingleInstance instance;
    if (instance.claim() == SingleInstance::Claim::anotherInstanceRuns) {
        // The running one hears of it through anotherInstanceStarted; once there are
        // windows, it brings its main window forward and this line says so too.
        qInfo("Thrumwicks is already running.");
        return 0;
    }

    AppDelegateBridge delegate;
    sharedApplication.setDelegate(&delegate);
    AppViewModel viewModel;
    AppUpdater updater;
    delegate.applicationDidFinishLaunching();

    return application->exec();
}
