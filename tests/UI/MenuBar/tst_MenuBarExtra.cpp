/*
 * Checks the menu bar item: its icon, its menu, what the lines do and how clicks open the panel.
 * MenuBarExtra pushes icon and menu into a FakeStatusItem, and the tests act on that fake through
 * choose() and activate(). Requests to the outside come back through four callbacks that write
 * their names into asked, while the sound switch and quit go to the view model and the
 * application.
 */
#include "ViewRig.h"
#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppLifecycle/QuitRequest.h"
#include "Platform/SharedApplication/FakeSharedApplication.h"
#include "Platform/StatusItem/FakeStatusItem.h"
#include "UI/MenuBar/MenuBarExtra.h"
#include "UI/Shared/Icons/IconRegistry.h"

#include <QTest>

class MenuBarExtraTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ViewRig> rig;
    std::unique_ptr<FakeSharedApplication> application;
    // One fake serves all tests. init() empties its menu, but iconsSet keeps counting, so tests
    // compare it with an earlier value.
    FakeStatusItem statusItem;
    QStringList asked;
    std::unique_ptr<MenuBarExtra> extra;

    AppViewModel &viewModel() { return *rig->rig().viewModel; }

    // Separators become "-", so one list comparison checks the order, the grouping and the wording
    // together.
    QStringList menuTitles() const
    {
        QStringList titles;
        for (const StatusMenuEntry &entry : statusItem.menu)
            titles.append(entry.kind == StatusMenuEntry::Kind::separator ? QStringLiteral("-") : entry.title);
        return titles;
    }

private slots:
    void init()
    {
        QuitRequest::isExplicit = false;
        rig = std::make_unique<ViewRig>();
        application = std::make_unique<FakeSharedApplication>();
        statusItem.menu.clear();
        asked.clear();
        // Actions are matched by position, not by name: panel, update check, settings, main
        // window.
        extra = std::make_unique<MenuBarExtra>(
            viewModel(), statusItem,
            MenuBarExtra::Actions{[this] { asked.append("togglePanel"); }, [this] { asked.append("checkForUpdates"); },
                                  [this] { asked.append("openSettings"); }, [this] { asked.append("showMainWindow"); }});
    }
    void cleanup()
    {
        // Destroyed before the rig, whose view model it was given by reference.
        extra.reset();
        application.reset();
        rig.reset();
        QuitRequest::isExplicit = false;
    }

    void iconFollowsTheSoundSwitchAtOnce()
    {
        QCOMPARE(extra->iconName(), QStringLiteral("keyboard"));
        QCOMPARE(statusItem.title, QStringLiteral("Thrumwicks"));
        QVERIFY(!statusItem.icon.isNull());
        const int set = statusItem.iconsSet;

        rig->setSetting(QStringLiteral("isSoundEnabled"), false);
        QCOMPARE(extra->iconName(), QStringLiteral("keyboard.badge.ellipsis"));
        // Exactly one new icon for one change of the switch, and without a runPosted() in between.
        QCOMPARE(statusItem.iconsSet, set + 1);
        // An assignment that leaves sounds as they were draws nothing again.
        rig->reassignSettings();
        QCOMPARE(statusItem.iconsSet, set + 1);
        rig->setSetting(QStringLiteral("isSoundEnabled"), true);
        QCOMPARE(extra->iconName(), QStringLiteral("keyboard"));
        QVERIFY(IconRegistry::contains(QStringLiteral("keyboard.badge.ellipsis")));
    }

    void menuHoldsTheUpdateCheckAndSettingsFirst()
    {
        QCOMPARE(menuTitles(), (QStringList{"Check for Updates…", "Settings…", "-", "Show Main Window", "Enable sound",
                                            "-", "Quit"}));
        // Index 4 counts the separator: it is "Enable sound", the one line here checked for a
        // tick.
        QCOMPARE(statusItem.menu.at(4).kind, StatusMenuEntry::Kind::toggle);
        QVERIFY(statusItem.menu.at(4).checked);

        // A language change rewrites the titles and keeps the order, so position 4 stays the sound
        // switch.
        rig->setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        QCOMPARE(menuTitles(), (QStringList{"检查更新…", "设置…", "-", "显示主界面", "启用音效", "-", "退出"}));
    }

    void menuLinesDoWhatTheySay()
    {
        QVERIFY(statusItem.choose(QStringLiteral("Check for Updates…")));
        QVERIFY(statusItem.choose(QStringLiteral("Settings…")));
        QVERIFY(statusItem.choose(QStringLiteral("Show Main Window")));
        QCOMPARE(asked, (QStringList{"checkForUpdates", "openSettings", "showMainWindow"}));

        // Choosing the line flips the setting, and the menu's own tick follows in the same turn.
        QVERIFY(statusItem.choose(QStringLiteral("Enable sound")));
        QCOMPARE(viewModel().settings().isSoundEnabled, false);
        QVERIFY(!statusItem.menu.at(4).checked);
        QVERIFY(statusItem.choose(QStringLiteral("Enable sound")));
        QCOMPARE(viewModel().settings().isSoundEnabled, true);
    }

    void everyClickTogglesThePanel()
    {
        // A double click arrives as a plain click, then the double click alone.
        for (StatusItemActivation activation : {StatusItemActivation::trigger, StatusItemActivation::doubleClick,
                                                StatusItemActivation::middleClick, StatusItemActivation::context})
            statusItem.activate(activation);
        // Four activations give two toggles: the plain click and the double click count, the
        // middle click and the context request do not. A quick second click therefore closes the
        // panel again.
        QCOMPARE(asked, (QStringList{"togglePanel", "togglePanel"}));
    }

    void quitIsExplicit()
    {
        AppDelegateBridge delegate(*application, rig->rig().scheduler);
        application->setDelegate(&delegate);
        QVERIFY(statusItem.choose(QStringLiteral("Quit")));
        QVERIFY(QuitRequest::isExplicit);
        // Ends instead of hiding, because the flag is up by the time the delegate is asked.
        QCOMPARE(application->terminateCount, 1);
        QCOMPARE(application->hideCount, 0);
        application->setDelegate(nullptr);
    }
};

QTEST_MAIN(MenuBarExtraTest)

#include "tst_MenuBarExtra.moc"
