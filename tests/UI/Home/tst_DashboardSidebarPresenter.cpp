/*
 * Drives a DashboardSidebarPresenter through a ViewRig and checks what it shows, what it stores
 * and how often the permission status is read. A test arranges the rig, builds the presenter on
 * rig.context(), calls it and reads the outcome back from settings, save counts, counters or a
 * guideRequested spy. Posted work runs at runPosted() and delays elapse at advance(), so checks
 * around those calls separate what happens at once from what happens later. Baseline counts are
 * taken after the arrangement, because setup may itself read the status or save.
 */
#include "ViewRig.h"
#include "Core/Localization/AppLocalizer.h"
#include "UI/Home/DashboardSidebarPresenter.h"
#include "UI/Shared/Icons/IconRegistry.h"

#include <QSignalSpy>
#include <QTest>

using Trigger = InputMonitoringGuideTrigger;
// QSignalSpy keeps signal arguments as QVariants; this lets value<Trigger>() read the trigger back
// out of them.
Q_DECLARE_METATYPE(Trigger)

class DashboardSidebarPresenterTest : public QObject {
    Q_OBJECT

    static void setGranted(ViewRig &rig, bool granted)
    {
        // Sets just the answer that the next status read gets, so a test can make the system's
        // state differ from what the view model last saw.
        rig.rig().permission.status =
            granted ? InputMonitoringPermissionStatus::granted : InputMonitoringPermissionStatus::denied;
    }

private slots:
    // Qt Test runs monitoringSwitch() once for each row here. The eight rows are all combinations
    // of the three inputs. A save is expected exactly where soundEnabledAfter differs from
    // soundEnabled, and the guide exactly where the switch goes on without the permission.
    void monitoringSwitch_data()
    {
        QTest::addColumn<bool>("switchTo");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("soundEnabled");
        QTest::addColumn<bool>("opensGuide");
        QTest::addColumn<bool>("soundEnabledAfter");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("monitoringAfter");

        // On without the permission: the guide, and the sound switch as it was.
        QTest::newRow("on, missing, sounds on") << true << false << true << true << true << 0 << false;
        QTest::newRow("on, missing, sounds off") << true << false << false << true << false << 0 << false;
        // The one row that ends with monitoring on: the permission is there, and refusesTap works
        // out as true && false && true, so the tap can be made.
        QTest::newRow("on, granted, sounds off") << true << true << false << false << true << 1 << true;
        // Sounds already on (the tap could not be made): the record is equal.
        QTest::newRow("on, granted, sounds on") << true << true << true << false << true << 0 << false;
        // Off is stored whatever the permission says.
        QTest::newRow("off, missing, sounds on") << false << false << true << false << false << 1 << false;
        QTest::newRow("off, missing, sounds off") << false << false << false << false << false << 0 << false;
        QTest::newRow("off, granted, sounds on") << false << true << true << false << false << 1 << false;
        // Storing off over off leaves the record equal, so nothing is saved.
        QTest::newRow("off, granted, sounds off") << false << true << false << false << false << 0 << false;
    }

    // setMonitoring() must not write during the call: the setting is compared once before the
    // posted work runs and once after it.
    void monitoringSwitch()
    {
        // QFETCH looks a column up by name and type, so these declarations have to match the
        // addColumn calls exactly.
        QFETCH(bool, switchTo);
        QFETCH(bool, granted);
        QFETCH(bool, soundEnabled);
        QFETCH(bool, opensGuide);
        QFETCH(bool, soundEnabledAfter);
        QFETCH(int, saves);
        QFETCH(bool, monitoringAfter);

        ViewRig rig;
        rig.setSetting(QStringLiteral("isSoundEnabled"), soundEnabled);
        // The last row's case: sounds on and granted, but the tap was refused.
        rig.rig().keyboard.refusesTap = granted && soundEnabled && switchTo;
        // A fresh rig is already monitoring, as monitoringLook() shows. Without this stop, the row
        // with the refused tap could still report monitoring left over from the start.
        rig.rig().keyboard.stopListening();
        rig.setPermissionGranted(granted);
        DashboardSidebarPresenter presenter(&rig.context());
        QSignalSpy guide(&presenter, &DashboardSidebarPresenter::guideRequested);
        // Taken after the setup, so that saves made by setSetting() above do not count towards the
        // expected number.
        const int savesBefore = rig.saveCount();

        presenter.setMonitoring(switchTo);
        // Still the old value: a switch that wrote straight away would fail here in the rows where
        // the setting changes.
        QCOMPARE(rig.setting(QStringLiteral("isSoundEnabled")).toBool(), soundEnabled);
        rig.runPosted();
        QCOMPARE(guide.size(), opensGuide ? 1 : 0);
        // first() needs a non-empty list, so the argument is read just in the rows that expect a
        // signal.
        if (opensGuide)
            QCOMPARE(guide.first().first().value<Trigger>(), Trigger::beforeRequestPermission);
        QCOMPARE(rig.setting(QStringLiteral("isSoundEnabled")).toBool(), soundEnabledAfter);
        QCOMPARE(rig.saveCount(), savesBefore + saves);
        QCOMPARE(presenter.isMonitoring(), monitoringAfter);
    }

    // The refreshes column counts status reads up to 500 ms after the call: 2 means the immediate
    // read plus one retry, 1 means that the first read already found the permission.
    void refresh_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<bool>("opensGuide");
        QTest::newRow("still missing") << false << 2 << true;
        QTest::newRow("granted in the system") << true << 1 << false;
    }

    // Follows one refresh() through its retry. A missing permission is reported after the second
    // read, not after the first, so a late answer from the system does not open the guide too
    // early.
    void refresh()
    {
        QFETCH(bool, granted);
        QFETCH(int, refreshes);
        QFETCH(bool, opensGuide);

        ViewRig rig;
        rig.setPermissionGranted(false);
        // The view model starts out believing that the permission is missing. In the granted row
        // the system now says otherwise, and just a new read can find that out.
        setGranted(rig, granted);
        DashboardSidebarPresenter presenter(&rig.context());
        QSignalSpy guide(&presenter, &DashboardSidebarPresenter::guideRequested);
        const int reads = rig.rig().permission.statusReads;

        presenter.refresh();
        QCOMPARE(rig.rig().permission.statusReads, reads + 1);
        // 499 ms and then 1 ms pin the retry to 500 ms: up to here there is one read and no guide,
        // whatever the row.
        rig.advance(499);
        QCOMPARE(rig.rig().permission.statusReads, reads + 1);
        QCOMPARE(guide.size(), 0);
        rig.advance(1);
        QCOMPARE(rig.rig().permission.statusReads, reads + refreshes);
        QCOMPARE(guide.size(), opensGuide ? 1 : 0);
        if (opensGuide)
            QCOMPARE(guide.first().first().value<Trigger>(), Trigger::afterRefreshPermissionMissing);
        QCOMPARE(presenter.permissionGranted(), granted);
        // Refreshing reads the status and must not make the system ask the user for access.
        QCOMPARE(rig.rig().permission.accessRequests, 0);
    }

    // Destroys the presenter between the first read and the retry. The pending retry has to get by
    // without it, since a call into the destroyed object would be undefined behaviour.
    void aWindowClosedDuringTheRetryWaitIsLeftAlone()
    {
        ViewRig rig;
        rig.setPermissionGranted(false);
        auto presenter = std::make_unique<DashboardSidebarPresenter>(&rig.context());
        presenter->refresh();
        presenter.reset();
        // The immediate read is already in this count, so the one further read expected below is
        // the retry itself.
        const int reads = rig.rig().permission.statusReads;
        rig.advance(500);
        // The view model still does its retry; nobody is told.
        QCOMPARE(rig.rig().permission.statusReads, reads + 1);
    }

    // The permission decides icon, stroke width and caption; the theme changes just the fill. A
    // plain literal may fill the QString column because Qt Test converts it.
    void permissionCard_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<qreal>("strokeWidth");
        QTest::addColumn<bool>("caption");

        QTest::newRow("granted, light") << true << false << "checkmark.shield.fill" << ThemeColors::light().surfaceFill
                                        << 1.0 << false;
        QTest::newRow("granted, dark") << true << true << "checkmark.shield.fill" << ThemeColors::dark().surfaceFill
                                       << 1.0 << false;
        // The missing state has its own tint for each theme in place of surfaceFill, and a stroke
        // of 1.5 where the granted card has 1.0.
        QTest::newRow("missing, light") << false << false << "exclamationmark.triangle.fill"
                                        << QColor::fromRgbF(0.96f, 0.88f, 0.89f, 0.75f) << 1.5 << true;
        QTest::newRow("missing, dark") << false << true << "exclamationmark.triangle.fill"
                                       << QColor::fromRgbF(0.92f, 0.35f, 0.42f, 0.16f) << 1.5 << true;
    }

    void permissionCard()
    {
        QFETCH(bool, granted);
        QFETCH(bool, dark);
        QFETCH(QString, icon);
        QFETCH(QColor, fill);
        QFETCH(qreal, strokeWidth);
        QFETCH(bool, caption);

        ViewRig rig;
        // The appearance setting is left at Auto, so the desktop's scheme picks the light or dark
        // colours.
        rig.setDesktopDark(dark);
        rig.setPermissionGranted(granted);
        DashboardSidebarPresenter presenter(&rig.context());
        QCOMPARE(presenter.permissionIcon(), icon);
        // Comparing the name alone would not notice an icon that the registry lacks.
        QVERIFY(IconRegistry::contains(presenter.permissionIcon()));
        QCOMPARE(presenter.permissionCardFill(), fill);
        QCOMPARE(presenter.permissionCardStrokeWidth(), strokeWidth);
        QCOMPARE(presenter.permissionCaption().isEmpty(), !caption);
        // The shadow is fully transparent when granted and has some alpha when missing.
        QCOMPARE(presenter.permissionCardShadow().alpha() == 0, granted);
        QCOMPARE(presenter.permissionStatusText(),
                 AppLocalizer::text(granted ? L10nKey::inputMonitoringGranted : L10nKey::inputMonitoringNeeded,
                                    AppLanguage::english));
    }

    // The button asks for the guide and stops there. Advancing 2000 ms gives a delayed access
    // request time to show up before the count is compared with 0.
    void theRequestButtonOnlyOpensTheGuide()
    {
        ViewRig rig;
        rig.setPermissionGranted(false);
        DashboardSidebarPresenter presenter(&rig.context());
        QSignalSpy guide(&presenter, &DashboardSidebarPresenter::guideRequested);
        presenter.requestPermission();
        rig.advance(2000);
        QCOMPARE(guide.size(), 1);
        QCOMPARE(guide.first().first().value<Trigger>(), Trigger::beforeRequestPermission);
        QCOMPARE(rig.rig().permission.accessRequests, 0);
    }

    // A selection is compared with the current index first and posted only if it differs and is in
    // range. The write itself happens when the posted work runs.
    void switchersWriteOnALaterTurnOnlyWhatDiffers()
    {
        ViewRig rig;
        DashboardSidebarPresenter presenter(&rig.context());
        QCOMPARE(presenter.appearanceIndex(), 0);
        const int saves = rig.saveCount();

        // The selected segment posts nothing.
        presenter.selectAppearance(0);
        presenter.selectLanguage(0);
        QCOMPARE(rig.rig().scheduler.pendingPosts(), 0);

        // Light then dark in one turn: both land, in order, and dark stays.
        presenter.selectAppearance(1);
        presenter.selectAppearance(2);
        // Both selections were compared with index 0, which is still current, so the second did
        // not see the first and each posted its own write.
        QCOMPARE(presenter.appearanceIndex(), 0);
        // runPosted() returns how many posts it ran: 2 here, and each of them makes one save.
        QCOMPARE(rig.runPosted(), 2);
        QCOMPARE(rig.setting(QStringLiteral("preferredAppearance")).toString(), QStringLiteral("dark"));
        QCOMPARE(presenter.appearanceIndex(), 2);
        QCOMPARE(rig.saveCount(), saves + 2);

        presenter.selectLanguage(1);
        QCOMPARE(rig.runPosted(), 1);
        QCOMPARE(presenter.languageIndex(), 1);
        QCOMPARE(rig.setting(QStringLiteral("preferredLanguage")).toString(), QStringLiteral("zh-Hans"));

        // Out of range: nothing.
        presenter.selectAppearance(3);
        presenter.selectLanguage(-1);
        // Three appearance labels mean indexes 0 to 2, so 3 is just past the end and -1 is before
        // the start; both are dropped before anything is posted.
        QCOMPARE(rig.rig().scheduler.pendingPosts(), 0);
    }

    // Appearance labels follow the chosen language, while each language is listed under its own
    // name in both.
    void switcherLabels()
    {
        ViewRig rig;
        DashboardSidebarPresenter presenter(&rig.context());
        QCOMPARE(presenter.appearanceLabels(), QStringList({"Auto", "Light", "Dark"}));
        const QStringList languages{"English", "中文"};
        QCOMPARE(presenter.languageLabels(), languages);

        rig.setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        // Same presenter as before the change: the labels are looked up on each call, not kept
        // from construction.
        QCOMPARE(presenter.appearanceLabels(), QStringList({"跟随系统", "浅色", "深色"}));
        QCOMPARE(presenter.languageLabels(), languages);
    }

    // An empty soundName column means that the exact name is not checked, just that there is one.
    void statusTexts_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("soundID");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("volumeText");
        QTest::addColumn<QString>("soundName");

        // 0.57 * 100 is slightly below 57 in a double, so cutting off the fraction gives 56; 0.29
        // likewise gives 28. Rounding would give 57 and 29 and fail both rows.
        QTest::newRow("0.57 truncates") << 0.57 << "system_key" << "en" << "56%" << "";
        QTest::newRow("0.29 truncates") << 0.29 << "system_key" << "en" << "28%" << "";
        QTest::newRow("full") << 1.0 << "system_key" << "en" << "100%" << "";
        // A stored 3.0 is limited to full volume before it becomes text, so it does not read 300%.
        QTest::newRow("above full reads full") << 3.0 << "system_key" << "en" << "100%" << "";
        QTest::newRow("unknown sound shows its id") << 0.4 << "no_such_sound" << "zh-Hans" << "40%"
                                                    << "no_such_sound";
    }

    // Stores the three settings before building the presenter, then checks the texts made from
    // them.
    void statusTexts()
    {
        QFETCH(double, volume);
        QFETCH(QString, soundID);
        QFETCH(QString, language);
        QFETCH(QString, volumeText);
        QFETCH(QString, soundName);

        ViewRig rig;
        rig.setSetting(QStringLiteral("masterVolume"), volume);
        rig.setSetting(QStringLiteral("selectedSoundID"), soundID);
        rig.setSetting(QStringLiteral("preferredLanguage"), language);
        DashboardSidebarPresenter presenter(&rig.context());
        QCOMPARE(presenter.volumeText(), volumeText);
        if (!soundName.isEmpty())
            QCOMPARE(presenter.soundName(), soundName);
        else
            QVERIFY(!presenter.soundName().isEmpty());
    }

    void sectionTitlesInCapitals()
    {
        ViewRig rig;
        DashboardSidebarPresenter presenter(&rig.context());
        QCOMPARE(presenter.statusSectionTitle(), QStringLiteral("STATUS"));
        QCOMPARE(presenter.permissionsSectionTitle(), QStringLiteral("PERMISSIONS"));
    }

    // Looks at one presenter first while monitoring and then after sounds are switched off, so the
    // texts and colours have to follow the state.
    void monitoringLook()
    {
        ViewRig rig;
        DashboardSidebarPresenter presenter(&rig.context());
        QVERIFY(presenter.isMonitoring());
        QCOMPARE(presenter.monitoringCaption(), QStringLiteral("Keyboard monitoring active"));
        QCOMPARE(presenter.monitoringRowFill(), ThemeColors::light().surfaceFill);
        QCOMPARE(presenter.monitoringRowStroke().alpha(), 0);
        QCOMPARE(presenter.headerDotColor(), QColor::fromRgbF(0.34f, 0.70f, 0.42f));

        rig.setSetting(QStringLiteral("isSoundEnabled"), false);
        // Runs whatever the change has posted, so the checks below see the settled state.
        rig.runPosted();
        QVERIFY(!presenter.isMonitoring());
        QCOMPARE(presenter.monitoringCaption(), QStringLiteral("Keyboard monitoring inactive"));
        QCOMPARE(presenter.monitoringCaptionColor(), QColor::fromRgbF(0.82f, 0.25f, 0.32f));
        QCOMPARE(presenter.headerDotColor(), QColor::fromRgbF(0.92f, 0.35f, 0.42f));
        QVERIFY(IconRegistry::contains(presenter.appIcon()));
        QVERIFY(IconRegistry::contains(presenter.refreshIcon()));
    }
};

QTEST_GUILESS_MAIN(DashboardSidebarPresenterTest)

#include "tst_DashboardSidebarPresenter.moc"
