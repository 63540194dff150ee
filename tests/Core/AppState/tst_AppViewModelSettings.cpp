/*
 * Checks what AppViewModel does with the settings record: loading and applying it at the start,
 * then announcing, saving and acting on each assignment. An assignment announces first and saves
 * second. A changed appearance is applied within the call, while changes to the sound switch and
 * to launch-at-login are posted to the scheduler and take effect when the test calls runPosted.
 * Posted work reads the record in place when it runs, not the one that caused it. Each test has
 * its own Rig, whose fakes record the calls they receive.
 */
#include "FakeServices.h"

#include "Core/Models/AppSoundLibrary.h"

#include <QSignalSpy>
#include <QTest>

using Status = InputMonitoringPermissionStatus;

class AppViewModelSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartWithNothingStored()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();

        QCOMPARE(viewModel.settings(), rig.persistence.stored);
        // Loading must not write the record back, so a mere start leaves the store untouched.
        QVERIFY(rig.persistence.saved.isEmpty());
        QCOMPARE(rig.launchAtLogin.enabledCalls, QList<bool>{true});
        // Read once before and once after the registration.
        QCOMPARE(rig.launchAtLogin.stateReads, 2);
        QCOMPARE(viewModel.launchAtLoginState(), LaunchAtLoginState::enabled);
        QCOMPARE(rig.appearance.applied, QList<AppearanceMode>{AppearanceMode::followDesktop});
        QCOMPARE(viewModel.soundOptions(), AppSoundLibrary::allOptions());
        QCOMPARE(viewModel.specialSoundOptions(), AppSoundLibrary::specialOptions());
        QCOMPARE(rig.scheduler.pendingPosts(), 0);
    }

    void startWithLaunchAtLoginOff()
    {
        Rig rig;
        rig.persistence.stored.launchAtLogin = false;
        rig.launchAtLogin.state = LaunchAtLoginState::enabled;
        AppViewModel &viewModel = rig.start();

        // With the setting off, the start does not unregister an existing login item. It only
        // reports the state it finds, here enabled.
        QVERIFY(rig.launchAtLogin.enabledCalls.isEmpty());
        QCOMPARE(viewModel.launchAtLoginState(), LaunchAtLoginState::enabled);
    }

    void startAppliesStoredAppearance()
    {
        Rig rig;
        rig.persistence.stored.preferredAppearance = AppAppearance::dark;
        rig.start();
        QCOMPARE(rig.appearance.applied, QList<AppearanceMode>{AppearanceMode::dark});
        QCOMPARE(rig.appearance.colorScheme(), ColorScheme::dark);
    }

    // Qt Test runs startMonitoring once for each row. The tap needs the sound on, the permission
    // granted and a keyboard service that accepts it; the last three rows each take one of these
    // away.
    void startMonitoring_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("refusesTap");
        QTest::addColumn<bool>("monitoring");
        QTest::newRow("on, granted") << true << Status::granted << false << true;
        QTest::newRow("on, denied") << true << Status::denied << false << false;
        QTest::newRow("off, granted") << false << Status::granted << false << false;
        QTest::newRow("tap refused") << true << Status::granted << true << false;
    }
    void startMonitoring()
    {
        QFETCH(bool, soundOn);
        QFETCH(Status, status);
        QFETCH(bool, refusesTap);
        QFETCH(bool, monitoring);
        Rig rig;
        rig.persistence.stored.isSoundEnabled = soundOn;
        rig.permission.status = status;
        rig.keyboard.refusesTap = refusesTap;
        AppViewModel &viewModel = rig.start();

        // Counts attempts, not successes: the "tap refused" row expects one start but no
        // monitoring, while the denied and sound-off rows must not even try.
        QCOMPARE(rig.keyboard.starts, soundOn && status == Status::granted ? 1 : 0);
        QCOMPARE(rig.keyboard.listening, monitoring);
        QCOMPARE(viewModel.isKeyboardMonitoring(), monitoring);
        QCOMPARE(viewModel.inputMonitoringStatus(), status);
    }

    void publishedPropertiesThroughMetaObject()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        // Properties are looked up by name at run time, so a renamed one still compiles and shows
        // up only in a check like this.
        QCOMPARE(viewModel.property("inputMonitoringStatus").value<Status>(), Status::granted);
        QCOMPARE(viewModel.property("launchAtLoginState").value<LaunchAtLoginState>(), LaunchAtLoginState::enabled);
        QCOMPARE(viewModel.property("isKeyboardMonitoring").toBool(), true);

        // A view writes one field of the record and hands the whole record back.
        AppSettings settings = viewModel.property("settings").value<AppSettings>();
        const QMetaObject &record = AppSettings::staticMetaObject;
        // This writes to the local copy only. The view model learns of the new volume when the
        // whole record is assigned below.
        QVERIFY(record.property(record.indexOfProperty("masterVolume")).writeOnGadget(&settings, 0.75));
        // setProperty returns false for a name the class does not declare, so this also proves
        // that the property exists and can be written.
        QVERIFY(viewModel.setProperty("settings", QVariant::fromValue(settings)));
        QCOMPARE(viewModel.settings().masterVolume, 0.75);
        QCOMPARE(rig.persistence.saved.size(), 1);
    }

    void equalRecordIsSavedAndAnnouncedWithoutDeferredWork()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        QSignalSpy announced(&viewModel, &AppViewModel::settingsChanged);

        // Assigning an equal record is not cut short: it is announced and saved like any other.
        // Only the work tied to a changed field is left out, so the single applied appearance is
        // the one from the start.
        viewModel.setSettings(viewModel.settings());

        QCOMPARE(announced.size(), 1);
        QCOMPARE(rig.persistence.saved, QList<AppSettings>{rig.persistence.stored});
        QCOMPARE(rig.scheduler.pendingPosts(), 0);
        QCOMPARE(rig.appearance.applied.size(), 1);
    }

    void announcedWithNewValueBeforeSave()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        AppSettings changed = viewModel.settings();
        changed.masterVolume = 0.9;
        // Starts at -1 so that an observer that never ran cannot pass for one that saw zero saves.
        int savesSeen = -1;
        double volumeSeen = 0;
        // Sender and receiver share a thread, so this runs inside setSettings and sees the state
        // at the moment of the announcement.
        connect(&viewModel, &AppViewModel::settingsChanged, this, [&](const AppSettings &) {
            savesSeen = int(rig.persistence.saved.size());
            volumeSeen = viewModel.settings().masterVolume;
        });

        viewModel.setSettings(changed);

        QCOMPARE(savesSeen, 0);
        QCOMPARE(volumeSeen, 0.9);
        QCOMPARE(rig.persistence.saved.size(), 1);
    }

    void otherFieldsAreOnlySaved()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        // Taken after the start, which reads the login state itself; the assignment must add no
        // further read.
        const int stateReads = rig.launchAtLogin.stateReads;
        AppSettings changed = viewModel.settings();
        changed.masterVolume = 1.5;
        changed.preferredLanguage = AppLanguage::chineseSimplified;
        changed.selectedSoundID = QStringLiteral("system_glass");
        changed.isDoNotDisturbEnabled = true;
        changed.runInBackground = false;

        viewModel.setSettings(changed);

        QCOMPARE(rig.persistence.saved, QList<AppSettings>{changed});
        QCOMPARE(rig.scheduler.pendingPosts(), 0);
        QCOMPARE(rig.launchAtLogin.stateReads, stateReads);
        QCOMPARE(rig.keyboard.starts, 1);
        QCOMPARE(rig.appearance.applied.size(), 1);
        // The running tap needs no restart to pick up the new record: the next key press already
        // plays the new sound at volume 1.5.
        rig.keyboard.press(0);
        QCOMPARE(rig.audio.plays, QList<Play>({{"system_glass", 1.5}}));
    }

    void appearanceChangeAppliesAtOnce()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        AppSettings changed = viewModel.settings();
        changed.preferredAppearance = AppAppearance::light;
        // The desktop is dark while the setting asks for light, so a light result can only come
        // from the setting.
        rig.appearance.setDesktopColorScheme(ColorScheme::dark);

        viewModel.setSettings(changed);

        QCOMPARE(rig.appearance.applied, QList<AppearanceMode>({AppearanceMode::followDesktop, AppearanceMode::light}));
        QCOMPARE(rig.appearance.colorScheme(), ColorScheme::light);
        QCOMPARE(rig.scheduler.pendingPosts(), 0);
    }

    // An observer that answers a change with another assignment (as a two-way control
    // may) must leave the store and the appearance with the record in place at the end.
    void assignmentFromAnObserverWins()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        AppSettings first = viewModel.settings();
        first.masterVolume = 0.9;
        first.preferredAppearance = AppAppearance::dark;
        AppSettings answer = first;
        answer.masterVolume = 0.2;
        answer.preferredAppearance = AppAppearance::light;
        bool answered = false;
        connect(&viewModel, &AppViewModel::settingsChanged, &viewModel, [&] {
            // exchange returns the old value, so the first announcement is answered and the one
            // caused by the answer is not. Without this the two would call each other without end.
            if (!std::exchange(answered, true))
                viewModel.setSettings(answer);
        });

        viewModel.setSettings(first);

        // The inner assignment finishes before the outer one goes on to save and apply. The outer
        // one must therefore use the record now in place; with its own argument it would end on
        // volume 0.2 in memory but 0.9 in the store, and on a dark appearance.
        QCOMPARE(viewModel.settings(), answer);
        QCOMPARE(rig.persistence.saved.last(), answer);
        QCOMPARE(rig.appearance.applied.last(), AppearanceMode::light);
    }

    void soundSwitchStopsAndStartsTheTap()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        QSignalSpy monitoring(&viewModel, &AppViewModel::isKeyboardMonitoringChanged);
        AppSettings off = viewModel.settings();
        off.isSoundEnabled = false;

        viewModel.setSettings(off);
        // The tap is still there right after the assignment, because stopping it is posted and not
        // done within the call.
        QVERIFY(rig.keyboard.listening);
        // runPosted returns how many blocks it ran: one, for the one field that changed.
        QCOMPARE(rig.scheduler.runPosted(), 1);
        QVERIFY(!rig.keyboard.listening);
        QCOMPARE(viewModel.isKeyboardMonitoring(), false);

        AppSettings on = off;
        on.isSoundEnabled = true;
        viewModel.setSettings(on);
        QCOMPARE(rig.scheduler.runPosted(), 1);
        QCOMPARE(rig.keyboard.starts, 2);
        QCOMPARE(viewModel.isKeyboardMonitoring(), true);
        QCOMPARE(monitoring.size(), 2);
        // Only a changed launch-at-login touches the login item.
        QCOMPARE(rig.launchAtLogin.enabledCalls, QList<bool>{true});
    }

    void soundOffThenOnBeforeTheLoopRuns()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        QSignalSpy monitoring(&viewModel, &AppViewModel::isKeyboardMonitoringChanged);
        AppSettings off = viewModel.settings();
        off.isSoundEnabled = false;
        const AppSettings on = viewModel.settings();

        // Each assignment differs from the one before it, so each posts a block. By the time they
        // run, the record says on again and both blocks find the tap as it should be, which is why
        // it is neither stopped nor started anew.
        viewModel.setSettings(off);
        viewModel.setSettings(on);
        QCOMPARE(rig.scheduler.pendingPosts(), 2);
        QCOMPARE(rig.scheduler.runPosted(), 2);

        QCOMPARE(rig.keyboard.stops, 0);
        QCOMPARE(rig.keyboard.starts, 1);
        QVERIFY(rig.keyboard.listening);
        // Told each time, though the value stayed true.
        QCOMPARE(monitoring.size(), 2);
        QCOMPARE(viewModel.isKeyboardMonitoring(), true);
    }

    void launchAtLoginTogglesUseTheValueWhenTheyRun_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("on, off, on") << true;
        QTest::newRow("off, on, off") << false;
    }
    void launchAtLoginTogglesUseTheValueWhenTheyRun()
    {
        QFETCH(bool, stored);
        Rig rig;
        rig.persistence.stored.launchAtLogin = stored;
        AppViewModel &viewModel = rig.start();
        // With a stored true the start has already made one call; clearing it leaves only those of
        // the posted blocks.
        rig.launchAtLogin.enabledCalls.clear();
        QSignalSpy states(&viewModel, &AppViewModel::launchAtLoginStateChanged);
        AppSettings toggled = viewModel.settings();
        toggled.launchAtLogin = !stored;
        const AppSettings back = viewModel.settings();

        viewModel.setSettings(toggled);
        viewModel.setSettings(back);
        QCOMPARE(rig.scheduler.runPosted(), 2);

        // For a stored true the calls are true, true and not false, true: both blocks run after
        // the second assignment and pass on the value it left.
        QCOMPARE(rig.launchAtLogin.enabledCalls, QList<bool>({stored, stored}));
        QCOMPARE(states.size(), 2);
        QCOMPARE(viewModel.launchAtLoginState(), stored ? LaunchAtLoginState::enabled : LaunchAtLoginState::disabled);
        QCOMPARE(rig.keyboard.starts, 0);
    }

    void failedLoginChangeShowsInTheState()
    {
        // Accepts the request without doing anything and keeps reporting that approval is needed,
        // like a system that does not carry out the change.
        class RefusingLaunchAtLogin final : public LaunchAtLoginServicing {
        public:
            LaunchAtLoginState currentState() override { return LaunchAtLoginState::requiresApproval; }
            void setEnabled(bool) override {}
        } refusing;
        Rig rig;
        // Stored as off, so that switching it on below counts as a change and posts a block.
        rig.persistence.stored.launchAtLogin = false;
        // Built by hand, because the rig would wire in its own login fake. Declared last, it is
        // destroyed before the services it was given.
        AppViewModel viewModel(rig.persistence, rig.permission, rig.audio, refusing, rig.keyboard, &rig.appearance,
                               &rig.clock, &rig.scheduler);
        AppSettings on = viewModel.settings();
        on.launchAtLogin = true;
        viewModel.setSettings(on);
        rig.scheduler.runPosted();
        // The state comes from asking the service again, not from the setting, which says on.
        QCOMPARE(viewModel.launchAtLoginState(), LaunchAtLoginState::requiresApproval);
    }

    void deferredBlockDoesNotOutliveTheViewModel()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        AppSettings changed = viewModel.settings();
        changed.isSoundEnabled = false;
        changed.launchAtLogin = false;
        viewModel.setSettings(changed);
        rig.viewModel.reset();

        // Both changed fields had posted a block, and both are dropped with the view model. The
        // one login call left is from the start.
        QCOMPARE(rig.scheduler.runPosted(), 0);
        QCOMPARE(rig.launchAtLogin.enabledCalls, QList<bool>{true});
        QCOMPARE(rig.keyboard.stops, 0);
    }

    void promptShownFlag()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        QVERIFY(viewModel.shouldShowInitialPermissionPrompt());

        viewModel.markInitialPermissionPromptShown();
        // The second call finds the flag already set and must not save again.
        viewModel.markInitialPermissionPromptShown();

        QCOMPARE(rig.persistence.saved.size(), 1);
        QVERIFY(rig.persistence.saved.first().hasShownInitialPermissionPrompt);
        QVERIFY(!viewModel.shouldShowInitialPermissionPrompt());
    }

    void promptNotShownWhenGranted()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        QVERIFY(!viewModel.shouldShowInitialPermissionPrompt());
        // A grant hides the prompt without marking it as shown, so the stored flag keeps meaning
        // that the user has seen it.
        QVERIFY(!viewModel.settings().hasShownInitialPermissionPrompt);
    }
};

QTEST_GUILESS_MAIN(AppViewModelSettingsTest)
#include "tst_AppViewModelSettings.moc"
