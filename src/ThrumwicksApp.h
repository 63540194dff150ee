#pragma once

#include "BackgroundFlagStep.h"
#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppState/AppViewModel.h"
#include "Platform/StatusItem/SystemTrayStatusItem.h"
#include "SceneWindow.h"
#include "Services/Update/AppUpdater.h"
#include "SliceIncubationController.h"
#include "UI/MenuBar/MenuBarExtra.h"
#include "UI/MenuBar/MenuBarPanel.h"
#include "UI/Shared/PresenterContext.h"

#include <QObject>
#include <QQmlEngine>

// The application: the delegate, the one view model and the updater, made in that
// order and kept for the life of the process, and the three scenes over them: the
// main window, the settings window and the tray icon with its panel and menu.
// Made once the process is the only instance, after the shared application.
class ThrumwicksApp final : public QObject {
    Q_OBJECT

public:
    ThrumwicksApp();
    ~ThrumwicksApp() override;

    // Launching is over: the delegate watches the windows from now on, the main
    // window opens and the tray icon shows.
    void didFinishLaunching();

public slots:
    // The program was started again: the main window comes forward.
    void anotherInstanceStarted();

private:
    // Qt Quick's style and fonts, set before the engine exists.
    struct QuickPreparation {
        QuickPreparation();
    };

    void openWindow(const QString &sceneID);
    void openSettings();
    void showMainWindow();
    // The window titles and the updater's answers speak the interface's language.
    void followLanguage();
    void mainWindowOpened(QQuickWindow *window);
    void settingsWindowOpened(QQuickWindow *window);

    AppDelegateBridge appDelegate;
    AppViewModel viewModel;
    AppUpdater updater;
    BackgroundFlagStep backgroundFlag;
    PresenterContext presenterContext;

    QuickPreparation quickPreparation;
    SliceIncubationController incubationController;
    QQmlEngine engine;
    SceneWindow mainWindow;
    SceneWindow settingsWindow;
    SystemTrayStatusItem statusItem;
    MenuBarPanel panel;
    MenuBarExtra menuBarExtra;
};
