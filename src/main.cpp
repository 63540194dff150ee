#include "Platform/SharedApplication/GraphicalApplication.h"
#include "Platform/SharedApplication/SessionQuitHandler.h"
#include "Platform/SharedApplication/SystemSharedApplication.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "ThrumwicksApp.h"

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
        qInfo("Thrumwicks is already running; its main window was brought forward.");
        return 0;
    }

    ThrumwicksApp app;
    QObject::connect(&instance, &SingleInstance::anotherInstanceStarted, &app, &ThrumwicksApp::anotherInstanceStarted);
    app.didFinishLaunching();

    return application->exec();
}
