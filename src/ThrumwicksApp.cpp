/*
 * Wires the application together: the constructor joins the view model, updater, windows, tray
 * icon and panel through callbacks that capture this. The windows get factories for their
 * presenters and report their opening by signal, which is where shortcuts are added. Later
 * requests to show a window pass through openWindow() or openSettings(), which hide the panel
 * first. Settings changes flow back through followLanguage() to the titles and the updater.
 */
#include "ThrumwicksApp.h"

#include "Core/Localization/AppLocalizer.h"
#include "Platform/Clock/SystemClock.h"
#include "Platform/Scheduler/Scheduler.h"
#include "Platform/SharedApplication/SharedApplication.h"
#include "UI/Home/HomeDashboardPresenter.h"
#include "UI/MenuBar/ShowMainWindow.h"
#include "UI/Settings/SettingsPresenter.h"
#include "UI/Shared/Icons/IconRegistry.h"
#include "UI/Shared/QmlEngineSetup.h"
#include "WindowShortcut.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

namespace {

const QSize mainWindowDefaultSize(1240, 820);
const QSize settingsMinimumSize(620, 420);
const QSize settingsDefaultSize(660, 640);

// Invalid without a screen.
QSize availableSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

// Limits each side on its own: 1240 by 820 on an available 1280 by 720 becomes 1240 by 720.
// Without a screen the size is kept, since bounding it to the invalid size would make both sides
// -1.
QSize fittedToScreen(QSize size)
{
    const QSize available = availableSize();
    return available.isValid() ? size.boundedTo(available) : size;
}

// The application menu's Quit, which the quit rule may turn into hiding.
void addQuitShortcut(QWindow *window)
{
    WindowShortcut::add(window, QKeySequence(Qt::CTRL | Qt::Key_Q), [] { SharedApplication::shared().terminate(); });
}

} // namespace

// Takes effect through its place in the class: members are built in declaration order, so this
// runs just before the incubation controller and the engine.
ThrumwicksApp::QuickPreparation::QuickPreparation()
{
    QmlEngineSetup::prepareApplication();
    QGuiApplication::setWindowIcon(IconRegistry::icon(IconRegistry::applicationIconName, {}));
}

// Members are built in the header's order: the engine exists before the windows that take it, and
// the updater, status item and panel before the menu whose callbacks use them. Keep that order
// when adding members.
ThrumwicksApp::ThrumwicksApp()
    : backgroundFlag(viewModel, appDelegate),
      presenterContext(viewModel, Scheduler::main(), SystemClock::shared()),
      mainWindow(engine,
                 {QStringLiteral("ContentView.qml"),
                  [this] { return std::make_unique<HomeDashboardPresenter>(&presenterContext); },
                  fittedToScreen(mainWindowDefaultSize), HomeDashboardPresenter::minimumWindowSize(availableSize())}),
      settingsWindow(engine,
                     {QStringLiteral("UI/Settings/SettingsView.qml"),
                      [this] {
                          auto presenter = std::make_unique<SettingsPresenter>(&presenterContext);
                          // The settings window and the tray menu share one updater for their
                          // checks.
                          presenter->setUpdateCheck([this] { updater.requestUpdateCheck(); });
                          return presenter;
                      },
                      fittedToScreen(settingsDefaultSize), fittedToScreen(settingsMinimumSize)}),
      panel(engine, presenterContext, [this](const QString &sceneID) { openWindow(sceneID); }),
      menuBarExtra(viewModel, statusItem,
                   {[this] {
                        QRect icon = statusItem.geometry();
                        // A tray that does not say where its icon is was clicked under the pointer.
                        if (icon.isEmpty())
                            icon = QRect(QCursor::pos(), QSize(1, 1));
                        panel.toggle(icon);
                    },
                    [this] { updater.requestUpdateCheck(); }, [this] { openSettings(); },
                    [this] { showMainWindow(); }})
{
    // The delegate adaptor: every quit asks the delegate from now on.
    SharedApplication::shared().setDelegate(&appDelegate);
    QmlEngineSetup::configure(engine);
    // Declared before the engine, the controller is destroyed after it, so the engine never keeps
    // a pointer to a dead controller.
    engine.setIncubationController(&incubationController);
    connect(&mainWindow, &SceneWindow::opened, this, &ThrumwicksApp::mainWindowOpened);
    connect(&settingsWindow, &SceneWindow::opened, this, &ThrumwicksApp::settingsWindowOpened);
    connect(&viewModel, &AppViewModel::settingsChanged, this, &ThrumwicksApp::followLanguage);
    // The signal tells only of later changes, so the first titles and language are set here.
    followLanguage();
}

ThrumwicksApp::~ThrumwicksApp()
{
    // The delegate is a member and is destroyed after this body, so the shared application has to
    // let go of its pointer first.
    SharedApplication::shared().setDelegate(nullptr);
}

void ThrumwicksApp::didFinishLaunching()
{
    // The delegate hears of the launch before the icon or the main window is asked to appear.
    appDelegate.applicationDidFinishLaunching();
    statusItem.show();
    mainWindow.open();
}

void ThrumwicksApp::anotherInstanceStarted()
{
    showMainWindow();
}

void ThrumwicksApp::openWindow(const QString &sceneID)
{
    // Only the main scene is opened by its ID; any other ID is ignored, and the settings window
    // has openSettings() instead.
    if (sceneID != mainSceneID)
        return;
    // The panel goes first, so that the focus it held cannot come back to it.
    panel.hide();
    mainWindow.open();
}

void ThrumwicksApp::openSettings()
{
    panel.hide();
    settingsWindow.open();
}

// Hands openWindow() as a callback to the free function of the same name. The leading colons are
// needed because this member hides that function.
void ThrumwicksApp::showMainWindow()
{
    ::showMainWindow(SharedApplication::shared(), Scheduler::main(), this,
                     [this](const QString &sceneID) { openWindow(sceneID); });
}

// Runs on any settings change, not just a new language, and then simply sets the same values
// again.
void ThrumwicksApp::followLanguage()
{
    const AppLanguage language = viewModel.settings().preferredLanguage;
    mainWindow.setTitle(AppLocalizer::text(L10nKey::appName, language));
    settingsWindow.setTitle(AppLocalizer::text(L10nKey::settings, language));
    updater.setLanguageTag(rawValue(language));
}

void ThrumwicksApp::mainWindowOpened(QQuickWindow *window)
{
    backgroundFlag.mainWindowShown();
    WindowShortcut::add(window, QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] { openSettings(); });
    addQuitShortcut(window);
}

void ThrumwicksApp::settingsWindowOpened(QQuickWindow *window)
{
    // The cast holds because the settings window's factory in the constructor makes a
    // SettingsPresenter; change both together.
    static_cast<SettingsPresenter *>(settingsWindow.presenter())->appeared();
    addQuitShortcut(window);
}
