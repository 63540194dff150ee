/*
 * Runs presenters over the rig's fake services and checks when deferred setting writes land, how
 * the theme fades, and that changes of the view model and the language get through. Posted blocks
 * wait in the fake scheduler until runPosted, so a test can look at the settings before and after.
 * The theme fade runs on real time instead and is waited for. Each test makes its rig before its
 * presenter, so the presenter is gone before the context it refers to.
 */
#include "ViewRig.h"
#include "Core/Localization/AppLocalizer.h"
#include "UI/Shared/Presenter.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// Opens the base's protected steps to the test.
class OpenPresenter : public Presenter {
public:
    using Presenter::Presenter;
    using Presenter::soundDisplayName;
    using Presenter::text;
    using Presenter::updateSettings;
    using Presenter::writeSettingLater;
};

class PresenterTest : public QObject {
    Q_OBJECT

    static void setAppearance(AppSettings &settings, AppAppearance appearance)
    {
        settings.preferredAppearance = appearance;
    }

private slots:
    void updateSettingsAssignsOnALaterTurnOnlyWhatDiffers()
    {
        ViewRig rig;
        OpenPresenter presenter(&rig.context());
        // Saves are counted from here, so the checks do not depend on what starting the rig may
        // have saved.
        const qsizetype savesBefore = rig.rig().persistence.saved.size();

        presenter.updateSettings([](AppSettings &settings) { settings.isDoNotDisturbEnabled = true; });
        presenter.updateSettings([](AppSettings &settings) { settings.doNotDisturbStartMinutes = 465; });
        // Nothing has been applied yet: both blocks are still waiting in the scheduler.
        QCOMPARE(rig.rig().viewModel->settings().isDoNotDisturbEnabled, false);
        QCOMPARE(rig.runPosted(), 2);
        // Each block works on the record the one before left: both changes stay.
        QCOMPARE(rig.rig().viewModel->settings().isDoNotDisturbEnabled, true);
        QCOMPARE(rig.rig().viewModel->settings().doNotDisturbStartMinutes, 465);
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 2);

        // The record already holds 465. The block is posted and runs all the same, hence the count
        // of 1, but it changes nothing and so causes no third save.
        presenter.updateSettings([](AppSettings &settings) { settings.doNotDisturbStartMinutes = 465; });
        QCOMPARE(rig.runPosted(), 1);
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 2);
    }

    void writeSettingLaterComparesWithTheValueInEffect()
    {
        ViewRig rig;
        OpenPresenter presenter(&rig.context());

        // The comparison is made at the call: system is already in effect, so no block is posted
        // at all. updateSettings differs in this, as it posts first and compares when the block
        // runs.
        presenter.writeSettingLater([](AppSettings &s) { setAppearance(s, AppAppearance::system); });
        QCOMPARE(rig.rig().scheduler.pendingPosts(), 0);

        // Both differ from system, which is still in effect: both run, dark stays.
        presenter.writeSettingLater([](AppSettings &s) { setAppearance(s, AppAppearance::light); });
        presenter.writeSettingLater([](AppSettings &s) { setAppearance(s, AppAppearance::dark); });
        QCOMPARE(rig.runPosted(), 2);
        QCOMPARE(rig.rig().viewModel->settings().preferredAppearance, AppAppearance::dark);

        // Back to the value in effect posts nothing, so the earlier write wins.
        presenter.writeSettingLater([](AppSettings &s) { setAppearance(s, AppAppearance::light); });
        // Dark is in effect, so the light write before this is posted and this one is not,
        // although light is still pending. One block runs and light results.
        presenter.writeSettingLater([](AppSettings &s) { setAppearance(s, AppAppearance::dark); });
        QCOMPARE(rig.runPosted(), 1);
        QCOMPARE(rig.rig().viewModel->settings().preferredAppearance, AppAppearance::light);
    }

    void aPendingWriteOfAClosedWindowIsDropped()
    {
        ViewRig rig;
        auto presenter = std::make_unique<OpenPresenter>(&rig.context());
        presenter->updateSettings([](AppSettings &settings) { settings.isDoNotDisturbEnabled = true; });
        // Destroying the presenter cancels its block: runPosted does not even count it, and the
        // setting keeps its old value.
        presenter.reset();
        QCOMPARE(rig.runPosted(), 0);
        QCOMPARE(rig.rig().viewModel->settings().isDoNotDisturbEnabled, false);
    }

    void themeCrossFadesToTheEffectiveScheme()
    {
        ViewRig rig;
        OpenPresenter presenter(&rig.context());
        QSignalSpy changed(&presenter, &Presenter::changed);
        QSignalSpy frames(&presenter, &Presenter::themeChanged);
        // What a property worked out from the theme reads each time it is told.
        QList<QColor> toldFills;
        // Reads the theme inside the handler, as a QML binding would, which catches an
        // announcement sent before the colours are updated.
        connect(&presenter, &Presenter::changed, this, [&] { toldFills.append(presenter.theme().surfaceFill); });
        QCOMPARE(presenter.theme(), ThemeColors::light());

        QElapsedTimer clock;
        clock.start();
        rig.setDesktopDark(true);
        // The first announcement has to come within the call, since no event loop has run in
        // between. The next check shows that the theme has not jumped straight to dark.
        QVERIFY(changed.size() >= 1);
        QVERIFY(presenter.theme().textPrimary != ThemeColors::dark().textPrimary);
        // Polls while processing events, which is what lets the fade advance. The clock below sets
        // the lower limit of 200 ms, the timeout the upper one.
        QTRY_COMPARE_WITH_TIMEOUT(presenter.theme(), ThemeColors::dark(), 2000);
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(frames.size() > 2);
        // Told along the way, and last when the fade has ended on the dark set.
        QVERIFY(changed.size() > 2);
        // If the last announcement came before the final colours, properties bound to the theme
        // would stay on a mixed one.
        QCOMPARE(toldFills.last(), ThemeColors::dark().surfaceFill);

        // A forced appearance wins over the desktop.
        rig.setSetting(QStringLiteral("preferredAppearance"), QStringLiteral("light"));
        // The desktop is still dark at this point, so only the setting can bring the light set
        // back.
        QTRY_COMPARE_WITH_TIMEOUT(presenter.theme(), ThemeColors::light(), 2000);

        // Nothing fades when the scheme stays.
        frames.clear();
        rig.setSetting(QStringLiteral("preferredAppearance"), QStringLiteral("light"));
        // Gives an unwanted fade the time to show itself; without running the event loop the count
        // would prove little.
        QTest::qWait(50);
        QCOMPARE(frames.size(), 0);
    }

    void aMixedSetLiesBetweenTheTwo()
    {
        const ThemeColors half = ThemeColors::mixed(ThemeColors::light(), ThemeColors::dark(), 0.5);
        // The flag cannot be mixed, and at the halfway point it already counts as dark.
        QVERIFY(half.isDark);
        // With the shadow opacities 0.08 for light and 0.45 for dark, the middle is 0.265.
        QCOMPARE(half.cardShadow.alphaF(), (ThemeColors::light().cardShadow.alphaF() + ThemeColors::dark().cardShadow.alphaF()) / 2);
        QCOMPARE(ThemeColors::mixed(ThemeColors::light(), ThemeColors::dark(), 1.0), ThemeColors::dark());
        QCOMPARE(ThemeColors::mixed(ThemeColors::light(), ThemeColors::dark(), 0.0).textBody, ThemeColors::light().textBody);
    }

    void everyAnnouncementOfTheViewModelReachesTheView()
    {
        ViewRig rig;
        OpenPresenter presenter(&rig.context());
        QSignalSpy changed(&presenter, &Presenter::changed);
        rig.reassignSettings();
        // An assignment of an equal record is announced too, exactly once.
        QCOMPARE(changed.size(), 1);
        rig.setPermissionGranted(false);
        QVERIFY(changed.size() > 1);
    }

    void textsAndSoundNamesFollowTheLanguage()
    {
        ViewRig rig;
        OpenPresenter presenter(&rig.context());
        QCOMPARE(presenter.text(L10nKey::preview), QStringLiteral("Preview"));
        // An identifier the sound library does not know is shown as it is rather than as an empty
        // text.
        QCOMPARE(presenter.soundDisplayName(QStringLiteral("no_such_sound")), QStringLiteral("no_such_sound"));
        const QString english = presenter.soundDisplayName(QStringLiteral("system_key"));

        rig.setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        // setSetting assigns directly, without the scheduler, so the new language is in effect
        // without a runPosted.
        QCOMPARE(presenter.text(L10nKey::preview), AppLocalizer::text(L10nKey::preview, AppLanguage::chineseSimplified));
        QVERIFY(presenter.soundDisplayName(QStringLiteral("system_key")) != english);
    }
};

// No GUI application is needed, but the fade needs an event loop, which the core application
// provides.
QTEST_GUILESS_MAIN(PresenterTest)

#include "tst_Presenter.moc"
