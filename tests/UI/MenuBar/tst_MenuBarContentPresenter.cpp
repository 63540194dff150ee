/*
 * Drives the menu bar panel's presenter and checks its tags, theme, sound picker, window handling
 * and quit. The rig stands in for settings, permission, audio and the scheduler;
 * FakeSharedApplication records the application calls in order. init() builds rig, application and
 * presenter afresh for each test or data row, and cleanup() takes them down in reverse. Controls
 * write at once, while stopping the monitoring and bringing a window forward wait for runPosted().
 */
#include "ViewRig.h"
#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppLifecycle/QuitRequest.h"
#include "Core/Localization/AppLocalizer.h"
#include "Platform/SharedApplication/FakeSharedApplication.h"
#include "UI/MenuBar/MenuBarContentPresenter.h"
#include "UI/Shared/Icons/IconRegistry.h"
#include "UI/Shared/SystemColors.h"

#include <QSignalSpy>
#include <QTest>

class MenuBarContentPresenterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ViewRig> rig;
    std::unique_ptr<FakeSharedApplication> application;
    std::unique_ptr<MenuBarContentPresenter> presenter;

    // Belongs to the current rig, so a reference taken from here must not outlive the test.
    AppViewModel &viewModel() { return *rig->rig().viewModel; }

private slots:
    void init()
    {
        // The flag is static and would carry over from one test to the next;
        // quitEndsTheApplicationThatWouldHide() needs it false at the start.
        QuitRequest::isExplicit = false;
        rig = std::make_unique<ViewRig>();
        application = std::make_unique<FakeSharedApplication>();
        presenter = std::make_unique<MenuBarContentPresenter>(&rig->context());
    }
    void cleanup()
    {
        // The presenter goes first because it holds a pointer to the rig's context.
        presenter.reset();
        application.reset();
        rig.reset();
        QuitRequest::isExplicit = false;
    }

    void tagsFollowMonitoringAndSounds_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("soundEnabled");
        QTest::addColumn<QString>("monitoringTitle");
        QTest::addColumn<bool>("monitoringGood");
        QTest::addColumn<QString>("soundTitle");
        QTest::addColumn<bool>("soundGood");

        // Monitoring is good only with both permission and sounds on, while the sound tag follows
        // the switch alone; the second row, with permission missing, tells the two apart.
        QTest::newRow("on and granted") << true << true << "Monitoring Active" << true << "Enable sound" << true;
        QTest::newRow("on without permission")
            << false << true << "Monitoring Inactive" << false << "Enable sound" << true;
        QTest::newRow("off") << true << false << "Monitoring Inactive" << false << "Keyboard monitoring inactive"
                             << false;
    }
    void tagsFollowMonitoringAndSounds()
    {
        QFETCH(bool, granted);
        QFETCH(bool, soundEnabled);
        rig->setPermissionGranted(granted);
        rig->setSetting(QStringLiteral("isSoundEnabled"), soundEnabled);
        // The monitoring tag follows the tap, which stops a turn after sounds go off.
        rig->runPosted();

        const StatusTag monitoring = presenter->monitoringTag();
        const StatusTag sound = presenter->soundTag();
        // QTEST compares with the data column of that name, which is why these four columns are
        // not fetched above.
        QTEST(monitoring.title, "monitoringTitle");
        QTEST(monitoring.good, "monitoringGood");
        QTEST(sound.title, "soundTitle");
        QTEST(sound.good, "soundGood");
        for (const StatusTag &tag : {monitoring, sound}) {
            // The argument false asks for the light scheme's shade, the scheme this test runs in.
            const QColor hue = tag.good ? SystemColors::green(false) : SystemColors::orange(false);
            // rgb() leaves the alpha out, so hue and opacity are checked apart: text and fill
            // share one hue, at 0.9 and 0.16.
            QCOMPARE(tag.foreground.rgb(), hue.rgb());
            // A colour keeps 16 bits a channel.
            QVERIFY(qAbs(tag.foreground.alphaF() - 0.9f) < 1e-3f);
            QCOMPARE(tag.fill.rgb(), hue.rgb());
            QVERIFY(qAbs(tag.fill.alphaF() - 0.16f) < 1e-3f);
        }
    }

    void schemeFollowsTheAppearanceSetting_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<bool>("dark");
        QTest::newRow("system, light desktop") << "system" << false << false;
        QTest::newRow("system, dark desktop") << "system" << true << true;
        // In this row and the next the desktop is the opposite of the setting, so a presenter that
        // followed the desktop would fail.
        QTest::newRow("light over a dark desktop") << "light" << true << false;
        QTest::newRow("dark over a light desktop") << "dark" << false << true;
    }
    void schemeFollowsTheAppearanceSetting()
    {
        QFETCH(QString, appearance);
        QFETCH(bool, desktopDark);
        QFETCH(bool, dark);
        rig->setDesktopDark(desktopDark);
        // The theme arrives at its final colours some time after this assignment, so it is polled
        // rather than compared once.
        rig->setSetting(QStringLiteral("preferredAppearance"), appearance);
        // The colours cross-fade to the scheme's set.
        QTRY_COMPARE(presenter->theme(), dark ? ThemeColors::dark() : ThemeColors::light());
        // The tags take the scheme's own green and orange.
        QCOMPARE(presenter->soundTag().fill.rgb(), SystemColors::green(dark).rgb());
    }

    void controlsWriteAtOnce()
    {
        QSignalSpy changed(presenter.get(), &Presenter::changed);
        // Taken after start-up, so that only the saves made by the controls below are counted.
        const qsizetype saves = rig->rig().persistence.saved.size();

        presenter->setVolume(0.29);
        QCOMPARE(viewModel().settings().masterVolume, 0.29);
        // 0.29 * 100 comes to 28.999... in a double, and the text cuts the fraction off instead of
        // rounding, hence 28.
        QCOMPARE(presenter->percentText(), QStringLiteral("28%"));
        presenter->setSoundEnabled(false);
        QCOMPARE(viewModel().settings().isSoundEnabled, false);

        const int last = int(viewModel().soundOptions().size()) - 1;
        presenter->selectSound(last);
        QCOMPARE(viewModel().settings().selectedSoundID, viewModel().soundOptions().last().id);
        QCOMPARE(presenter->selectedSoundIndex(), last);
        // Choosing the sound in place saves again, as every assignment does.
        presenter->selectSound(last);
        // Four saves: the volume, the switch, the sound, and the same sound once more.
        QCOMPARE(rig->rig().persistence.saved.size(), saves + 4);
        QCOMPARE(rig->rig().scheduler.pendingPosts(), 1); // only the monitoring step of the switch
        // A lower bound, since one assignment may announce more than one change.
        QVERIFY(changed.size() >= 4);

        // One past the end is ignored: no save follows, and no sound outside the list is looked
        // up.
        presenter->selectSound(last + 1);
        QCOMPARE(rig->rig().persistence.saved.size(), saves + 4);
    }

    void pickerListsTheWholeCatalogueInTheLanguage()
    {
        const QStringList english = presenter->soundNames();
        // The size of the catalogue is fixed here, so adding or removing a sound means changing
        // this number.
        QCOMPARE(english.size(), 23);
        // The picker index counts in the order of soundOptions(), so names and options have to
        // stay in step.
        QCOMPARE(english.at(presenter->selectedSoundIndex()),
                 viewModel().soundOptions().at(presenter->selectedSoundIndex()).nameEN);
        rig->setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        QCOMPARE(presenter->soundNames().first(), viewModel().soundOptions().first().nameZH);
        QCOMPARE(presenter->previewTitle(), AppLocalizer::text(L10nKey::preview, AppLanguage::chineseSimplified));

        // An id that matches no option gives -1, meaning no line is selected, rather than falling
        // back to the first.
        rig->setSetting(QStringLiteral("selectedSoundID"), QStringLiteral("not_in_the_catalogue"));
        QCOMPARE(presenter->selectedSoundIndex(), -1);
    }

    void previewPlaysEvenWithSoundsOff()
    {
        rig->setSetting(QStringLiteral("isSoundEnabled"), false);
        presenter->preview();
        // The whole list is compared, so a second play would fail as well as a wrong sound or
        // volume.
        QCOMPARE(rig->rig().audio.plays,
                 (QList<Play>{{viewModel().effectiveSelectedSoundID(), viewModel().settings().masterVolume}}));
    }

    void appearingRefreshesTheStates()
    {
        const int reads = rig->rig().permission.statusReads;
        presenter->appeared();
        QCOMPARE(rig->rig().permission.statusReads, reads + 1);
    }

    void showMainWindowStepsInOrder_data()
    {
        QTest::addColumn<bool>("keyWindow");
        QTest::addColumn<QStringList>("deferred");
        QTest::newRow("a key window") << true << QStringList{"makeKeyAndOrderFront key"};
        QTest::newRow("none: the first that can be main")
            << false << QStringList{"makeKeyAndOrderFront settings"};
    }
    void showMainWindowStepsInOrder()
    {
        QFETCH(bool, keyWindow);
        // The panel comes first but cannot be main, so taking simply the first window in the list
        // would fail the second row.
        application->addWindow(false, true, false, QStringLiteral("panel"));
        application->addWindow(true, false, false, QStringLiteral("settings"));
        if (keyWindow)
            application->fakeKeyWindow = application->addWindow(true, true, false, QStringLiteral("key"));
        // The callback writes into the same list as the application's own calls, which lets the
        // test check where it falls among them.
        presenter->setOpenWindow([this](const QString &id) { application->calls.append("openWindow " + id); });

        presenter->showMainWindow();
        QCOMPARE(application->calls, (QStringList{"setActivationPolicy regular", "unhide", "openWindow main",
                                                  "activate"}));
        // Cleared so that what follows holds just the deferred step. The window is brought forward
        // a turn after it was asked to open.
        application->calls.clear();
        QCOMPARE(rig->runPosted(), 1);
        QTEST(application->calls, "deferred");
    }

    void showMainWindowWithNoWindowToBringForward()
    {
        // The sole window cannot be main, so the deferred step runs, finds nothing, and the last
        // call is still the one made at once.
        application->addWindow(false, true, false);
        presenter->showMainWindow();
        rig->runPosted();
        QCOMPARE(application->calls.last(), QStringLiteral("activate"));
    }

    void theDeferredStepOfAClosedPanelIsDropped()
    {
        // With a key window there is something to bring forward, so the 0 below comes from the
        // presenter being gone.
        application->fakeKeyWindow = application->addWindow(true, true, false, QStringLiteral("key"));
        presenter->showMainWindow();
        presenter.reset();
        QCOMPARE(rig->runPosted(), 0);
    }

    void quitEndsTheApplicationThatWouldHide()
    {
        // Running in the background with no window: any other quit would hide.
        AppDelegateBridge delegate(*application, rig->rig().scheduler);
        application->setDelegate(&delegate);
        // Control case: without the explicit flag the delegate turns the quit down and hides the
        // application instead.
        application->terminate();
        QCOMPARE(application->terminateCount, 0);
        QCOMPARE(application->hideCount, 1);

        presenter->quit();
        // quit() has to raise the flag before it asks to terminate, because the delegate decides
        // by it.
        QVERIFY(QuitRequest::isExplicit);
        QCOMPARE(application->terminateCount, 1);
        QCOMPARE(application->hideCount, 1);
        // The delegate is a local and the application outlives it, so the pointer is taken back
        // before it dangles.
        application->setDelegate(nullptr);
    }

    void escapeAsksToDismiss()
    {
        QSignalSpy dismissed(presenter.get(), &MenuBarContentPresenter::dismissRequested);
        presenter->dismiss();
        QCOMPARE(dismissed.size(), 1);
    }

    void iconsAreInTheSet()
    {
        QVERIFY(IconRegistry::contains(presenter->appIconName()));
        QVERIFY(IconRegistry::contains(presenter->quitIconName()));
    }
};

QTEST_MAIN(MenuBarContentPresenterTest)

#include "tst_MenuBarContentPresenter.moc"
