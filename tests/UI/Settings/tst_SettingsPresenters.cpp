/*
 * Checks the settings window's presenter and its two tabs, system and sound: status labels,
 * switches, quiet hours, update check and previews. init() builds a rig and a window presenter and
 * takes the tab presenters from it. Tests then change the fake system or the settings through the
 * rig and read the labels, or call the setters and read the view model. Permission and login item
 * states are seen after a refresh, and quiet-hours writes need runPosted().
 */
#include "ViewRig.h"
#include "Core/Localization/AppLocalizer.h"
#include "UI/Settings/SettingsPresenter.h"
#include "UI/Shared/ColorValues.h"
#include "UI/Shared/Icons/IconRegistry.h"
#include "UI/Shared/SystemColors.h"

#include <QTest>

namespace {

const QColor green = SystemColors::green(false);
const QColor orange = SystemColors::orange(false);

} // namespace

// Lets the enum serve as a column type in loginItemLabel_data(). The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(LaunchAtLoginState)

class SettingsPresentersTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ViewRig> rig;
    std::unique_ptr<SettingsPresenter> window;
    // Taken from the window in init() and not owned here, so neither pointer may be used once
    // cleanup() has reset the window.
    SystemSettingsPresenter *system = nullptr;
    SoundSettingsPresenter *sound = nullptr;

    AppViewModel &viewModel() { return *rig->rig().viewModel; }
    // Start-up reads the status too, so tests compare differences and not totals.
    int statusReads() const { return rig->rig().permission.statusReads; }

    // A failed check returns from this helper alone; the test is marked as failed but carries on
    // with its next line.
    static void compareLabel(const StatusLabel &label, const QString &title, const QString &icon, const QColor &color)
    {
        QCOMPARE(label.title, title);
        QCOMPARE(label.iconName, icon);
        // A name can match the expected text and still have no picture, so the icon set is asked
        // as well.
        QVERIFY(IconRegistry::contains(label.iconName));
        QCOMPARE(label.color, color);
    }

private slots:
    void init()
    {
        rig = std::make_unique<ViewRig>();
        window = std::make_unique<SettingsPresenter>(&rig->context());
        system = window->system();
        sound = window->sound();
    }
    void cleanup()
    {
        window.reset();
        rig.reset();
    }

    void permissionCard()
    {
        compareLabel(system->permissionLabel(), "Input Monitoring is granted", "checkmark.seal", green);
        QVERIFY(!system->showsPermissionButtons());

        // The label and the buttons follow with no refresh or runPosted() called here.
        rig->setPermissionGranted(false);
        compareLabel(system->permissionLabel(), "Input Monitoring is required", "exclamationmark.triangle", orange);
        QVERIFY(system->showsPermissionButtons());
    }

    void refreshReadsOnceWithoutRetry()
    {
        rig->setPermissionGranted(false);
        const int reads = statusReads();
        system->refresh();
        QCOMPARE(statusReads(), reads + 1);
        // Five seconds pass with permission still missing, and no timer reads again: a refresh is
        // a single look.
        rig->advance(5000);
        QCOMPARE(statusReads(), reads + 1);
    }

    void permissionButtons()
    {
        rig->setPermissionGranted(false);
        system->openSystemSettings();
        QCOMPARE(rig->rig().permission.settingsOpenings, 1);
        QCOMPARE(rig->rig().permission.accessRequests, 0);

        const int reads = statusReads();
        // Unlike the first button, this one asks the system for access, and it opens the settings
        // only if that has not helped. The opening counted below is the second because the first
        // button has already made one.
        system->requestPermission();
        QCOMPARE(rig->rig().permission.accessRequests, 1);
        // Covers both waits exactly: 150 ms, then 1000 ms.
        rig->advance(1150);
        // Still missing after 0.15 s: the settings open; after a further second, one refresh.
        QCOMPARE(rig->rig().permission.settingsOpenings, 2);
        QCOMPARE(statusReads(), reads + 2);
    }

    void monitoringCard()
    {
        compareLabel(system->monitoringLabel(), "Keyboard monitoring is active", "waveform.path", green);
        rig->setSetting(QStringLiteral("isSoundEnabled"), false);
        // Monitoring stops a turn after the switch goes off, so the label would still say active
        // without this.
        rig->runPosted();
        compareLabel(system->monitoringLabel(), "Keyboard monitoring is inactive", "waveform.path.badge.minus",
                     white(0.82));
    }

    void loginItemLabel_data()
    {
        QTest::addColumn<LaunchAtLoginState>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        QTest::newRow("enabled") << LaunchAtLoginState::enabled << "Launch at login enabled" << "checkmark.circle"
                                 << green;
        QTest::newRow("disabled") << LaunchAtLoginState::disabled << "Launch at login disabled" << "xmark.circle"
                                  << white(0.8);
        QTest::newRow("requires approval") << LaunchAtLoginState::requiresApproval
                                           << "Launch at login requires approval" << "clock.badge.exclamationmark"
                                           << orange;
    }
    void loginItemLabel()
    {
        QFETCH(LaunchAtLoginState, state);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QColor, color);
        // Changed directly in the fake, which the label does not notice until
        // refreshSystemStates() reads it.
        rig->rig().launchAtLogin.state = state;
        viewModel().refreshSystemStates();
        compareLabel(system->launchAtLoginLabel(), title, icon, color);
    }

    void loginItemLabelShowsTheSystemNotTheSwitch()
    {
        // The system waits for approval: the switch stays on, the label says so.
        system->setLaunchAtLogin(true);
        rig->rig().launchAtLogin.state = LaunchAtLoginState::requiresApproval;
        viewModel().refreshSystemStates();
        // The refresh must not write the system's answer back into the setting, or the user's
        // choice would be lost while approval is pending.
        QVERIFY(system->launchAtLogin());
        QCOMPARE(system->launchAtLoginLabel().iconName, QStringLiteral("clock.badge.exclamationmark"));
    }

    void switchesWriteAtOnce()
    {
        system->setRunInBackground(false);
        // Read back without runPosted(): these switches do not take the deferred path of the quiet
        // hours.
        QCOMPARE(viewModel().settings().runInBackground, false);
        system->setLaunchAtLogin(false);
        QCOMPARE(viewModel().settings().launchAtLogin, false);
        QVERIFY(!system->runInBackground());
    }

    void quietHoursSummary_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("now");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QColor>("color");

        // When off, this card still shows the schedule, dimmed, where the sidebar says "Off".
        // 23:00 lies inside the range, yet the text does not claim to be active.
        QTest::newRow("off") << false << 1320 << 480 << 23 * 60 << "en"
                             << "Keyboard sounds are muted daily from 10:00 PM to 8:00 AM." << white(0.56);
        QTest::newRow("off, Chinese") << false << 1320 << 480 << 12 * 60 << "zh-Hans"
                                      << "每天 22:00 - 08:00 期间不播放键盘音效。" << white(0.56);
        QTest::newRow("on, inside") << true << 1320 << 480 << 23 * 60 << "en"
                                    << "Quiet hours are active now. Keyboard sounds are muted from 10:00 PM to 8:00 AM."
                                    << orange;
        // Minute 0 is in the part of the range after midnight: it is not >= 1320, but it is < 480.
        QTest::newRow("on, inside, Chinese") << true << 1320 << 480 << 0 << "zh-Hans"
                                             << "当前处于勿扰时间，每天 22:00 - 08:00 期间不播放键盘音效。" << orange;
        // The end minute is outside, so at 480 the colour drops from orange to the plain one for
        // switched on.
        QTest::newRow("on, outside") << true << 1320 << 480 << 480 << "en"
                                     << "Keyboard sounds are muted daily from 10:00 PM to 8:00 AM." << white(0.82);
        // A range of no length is never in force, even at its own minute.
        QTest::newRow("on, start equal to end") << true << 465 << 465 << 465 << "en"
                                                << "Keyboard sounds are muted daily from 7:45 AM to 7:45 AM."
                                                << white(0.82);
        // The two ends of the valid span: 0 shows as 12:00 AM, and 1439 = 23 * 60 + 59 as 11:59
        // PM.
        QTest::newRow("midnight and the last minute") << false << 0 << 1439 << 0 << "en"
                                                      << "Keyboard sounds are muted daily from 12:00 AM to 11:59 PM."
                                                      << white(0.56);
    }
    void quietHoursSummary()
    {
        QFETCH(bool, enabled);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, now);
        QFETCH(QString, language);
        // All three values go into one copy and are assigned together, so no half-changed range is
        // ever stored.
        AppSettings settings = viewModel().settings();
        settings.isDoNotDisturbEnabled = enabled;
        settings.doNotDisturbStartMinutes = start;
        settings.doNotDisturbEndMinutes = end;
        viewModel().setSettings(settings);
        rig->setSetting(QStringLiteral("preferredLanguage"), language);
        // The presenter already exists, so the summary has to follow a clock that moves after it
        // was built.
        rig->setMinutesSinceMidnight(now);

        QTEST(system->quietHoursSummary(), "summary");
        QTEST(system->quietHoursSummaryColor(), "color");
        // Hour and minute are put together again, so a wrong split shows up: 465 must give 7 and
        // 45.
        QCOMPARE(system->startHour() * 60 + system->startMinute(), start);
        QCOMPARE(system->endHour() * 60 + system->endMinute(), end);
        // The picker's clock follows the language just as the summary text does: 24 hours in
        // Chinese, 12 in English.
        QCOMPARE(system->uses24HourClock(), language == u"zh-Hans");
    }

    void quietHoursWriteOnALaterTurnOnlyWhatChanges()
    {
        const qsizetype saves = rig->rig().persistence.saved.size();
        system->setQuietHoursEnabled(true);
        system->setQuietHoursStart(7, 45);
        system->setQuietHoursEnd(23, 59);
        // Nothing is stored while the three changes wait in the queue.
        QCOMPARE(viewModel().settings().isDoNotDisturbEnabled, false);
        // One block for each setter. They run in turn on the current settings, so all three
        // changes survive and each makes its own save.
        QCOMPARE(rig->runPosted(), 3);
        QCOMPARE(viewModel().settings().isDoNotDisturbEnabled, true);
        QCOMPARE(viewModel().settings().doNotDisturbStartMinutes, 465);
        QCOMPARE(viewModel().settings().doNotDisturbEndMinutes, 1439);
        QCOMPARE(rig->rig().persistence.saved.size(), saves + 3);

        // The time already stored writes nothing.
        system->setQuietHoursStart(7, 45);
        rig->runPosted();
        // Compared when the block runs: 465 is already stored, so the count stays where it was.
        QCOMPARE(rig->rig().persistence.saved.size(), saves + 3);
    }

    void checkForUpdatesAsksTheUpdater()
    {
        int checks = 0;
        // The callback is given to the window but used through the system tab, so the tab has to
        // reach it by way of the window, also when it is set after the tab was built.
        window->setUpdateCheck([&checks] { ++checks; });
        system->checkForUpdates();
        QCOMPARE(checks, 1);
    }

    void theSystemTabRefreshesEachTimeItIsShown()
    {
        const int reads = statusReads();
        window->appeared();
        // Appearing reads once even though the sound tab is in front.
        QCOMPARE(statusReads(), reads + 1);
        QCOMPARE(window->selectedTab(), int(SettingsPresenter::soundTab));

        window->selectTab(SettingsPresenter::systemTab);
        QCOMPARE(window->selectedTab(), int(SettingsPresenter::systemTab));
        QCOMPARE(statusReads(), reads + 2);
        // Selecting the tab that is already shown is no change, so it does not read again; leaving
        // and coming back does.
        window->selectTab(SettingsPresenter::systemTab);
        QCOMPARE(statusReads(), reads + 2);
        window->selectTab(SettingsPresenter::soundTab);
        window->selectTab(SettingsPresenter::systemTab);
        QCOMPARE(statusReads(), reads + 3);
        // No tab has this number. The call is ignored and the selection stays valid.
        window->selectTab(7);
        QCOMPARE(window->selectedTab(), int(SettingsPresenter::systemTab));
    }

    void tabsAndCardsSpeakTheLanguage()
    {
        QCOMPARE(window->soundTabTitle(), QStringLiteral("Sound"));
        QCOMPARE(window->systemTabTitle(), QStringLiteral("System"));
        rig->setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        QCOMPARE(window->systemTabTitle(), QStringLiteral("系统"));
        QCOMPARE(system->quietHoursTitle(), QStringLiteral("勿扰时间"));
        QCOMPARE(sound->pickerTitle(), QStringLiteral("当前音效"));
        // Each name is looked up in the icon set, and the message carries the one that is missing,
        // since the loop would not show it.
        for (const QString &icon : {window->soundTabIconName(), window->systemTabIconName(), sound->globalIconName(),
                                    sound->soundCardIconName(), system->permissionsIconName(),
                                    system->monitoringIconName(), system->startupIconName(),
                                    system->behaviorIconName(), system->quietHoursIconName(),
                                    system->updateIconName()})
            QVERIFY2(IconRegistry::contains(icon), qPrintable(icon));
    }

    void currentSoundName()
    {
        const SoundOption first = viewModel().soundOptions().first();
        // Selects a known entry first, so the expected names do not depend on the default sound.
        sound->selectSound(0);
        QCOMPARE(sound->currentSoundName(), first.nameEN);
        rig->setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        QCOMPARE(sound->currentSoundName(), first.nameZH);
        // An id outside the catalogue has no name in either language, so the id itself is shown
        // instead of an empty line.
        rig->setSetting(QStringLiteral("selectedSoundID"), QStringLiteral("gone_sound"));
        QCOMPARE(sound->currentSoundName(), QStringLiteral("gone_sound"));
    }

    void bothPreviewsPlayTheSameSoundWithSoundsOff()
    {
        sound->setSoundEnabled(false);
        sound->preview();
        sound->previewSelected();
        // Taken from the view model, which makes the test independent of the default sound and
        // volume.
        const Play play{viewModel().effectiveSelectedSoundID(), viewModel().settings().masterVolume};
        // Two equal plays and nothing else: both buttons use the same sound and volume, and
        // neither is held back by the switch.
        QCOMPARE(rig->rig().audio.plays, (QList<Play>{play, play}));
    }
};

QTEST_MAIN(SettingsPresentersTest)

#include "tst_SettingsPresenters.moc"
