/*
 * Checks when the home window's permission guide opens, what it says and what its buttons set off,
 * plus the smallest window size for a given screen. The guide is opened by windowShown(), by
 * showGuide() or by the sidebar presenter, and closed by dismissGuide() or authorize();
 * inputMonitoringGuideTrigger() tells why it opened. That the first-run guide was shown is kept in
 * the settings, so it outlives a presenter. The tests change the permission status behind the
 * presenter's back and count reads, requests, settings openings and saves.
 */
#include "ViewRig.h"
#include "Core/Localization/AppLocalizer.h"
#include "UI/Home/HomeDashboardPresenter.h"
#include "UI/Shared/Icons/IconRegistry.h"

#include <QTest>

using Trigger = InputMonitoringGuideTrigger;
// The data tables below carry these types as columns, which Qt Test stores and fetches by meta
// type.
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(std::optional<Trigger>)
Q_DECLARE_METATYPE(L10nKey)
Q_DECLARE_METATYPE(AppLanguage)

namespace QTest {
// QCOMPARE calls this to print both sides when they differ: the trigger's number, or "none" when
// empty. Qt Test frees the result with delete[], hence qstrdup; the copy is made while the
// temporary QByteArray still exists.
template<>
char *toString(const std::optional<Trigger> &trigger)
{
    return qstrdup(trigger ? QByteArray::number(int(*trigger)).constData() : "none");
}
} // namespace QTest

// The class has no members: a test that needs a rig builds its own, so no result depends on the
// order of the slots.
class HomeDashboardPresenterTest : public QObject {
    Q_OBJECT

private slots:
    // The flag is raised by showing the guide, not by opening the window. With the permission
    // present it stays false and nothing is saved, so the first-run guide is still unused.
    void windowShown_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("promptShownBefore");
        QTest::addColumn<std::optional<Trigger>>("guide");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<int>("saves");

        QTest::newRow("first run without permission") << false << false << std::optional(Trigger::initialSetup)
                                                      << true << 1;
        QTest::newRow("later run without permission") << false << true << std::optional<Trigger>() << true << 0;
        QTest::newRow("first run with permission") << true << false << std::optional<Trigger>() << false << 0;
    }

    // windowShown() has to read the status once, then decide on the guide from that fresh answer,
    // and store the flag when it opens it.
    void windowShown()
    {
        QFETCH(bool, granted);
        QFETCH(bool, promptShownBefore);
        QFETCH(std::optional<Trigger>, guide);
        QFETCH(bool, flagAfter);
        QFETCH(int, saves);

        ViewRig rig;
        rig.setSetting(QStringLiteral("hasShownInitialPermissionPrompt"), promptShownBefore);
        // The presenter starts with the permission missing in every row, so the granted row passes
        // just if windowShown() reads the status again.
        rig.setPermissionGranted(false);
        HomeDashboardPresenter presenter(&rig.context());
        // The system's answer may have changed since the view model last asked:
        // the window's refresh must see it before deciding on the guide.
        rig.rig().permission.status =
            granted ? InputMonitoringPermissionStatus::granted : InputMonitoringPermissionStatus::denied;
        // Counted after construction, so reads made while setting up do not hide a missing or
        // doubled refresh.
        const int reads = rig.rig().permission.statusReads;
        const int savesBefore = rig.saveCount();

        presenter.windowShown();
        QCOMPARE(rig.rig().permission.statusReads, reads + 1);
        QCOMPARE(presenter.inputMonitoringGuideTrigger(), guide);
        QCOMPARE(presenter.guideShown(), guide.has_value());
        QCOMPARE(rig.setting(QStringLiteral("hasShownInitialPermissionPrompt")).toBool(), flagAfter);
        QCOMPARE(rig.saveCount(), savesBefore + saves);
        QCOMPARE(rig.rig().permission.accessRequests, 0);
    }

    // Two presenters in turn share one context. The second finds the flag that the first one
    // stored, so it stays closed although the permission is still missing.
    void aNewOpeningStartsWithTheGuideClosed()
    {
        ViewRig rig;
        rig.setPermissionGranted(false);
        {
            // The block destroys the first presenter before the second is built, as when a window
            // is closed and opened again.
            HomeDashboardPresenter first(&rig.context());
            first.windowShown();
            QVERIFY(first.guideShown());
        }
        HomeDashboardPresenter second(&rig.context());
        second.windowShown();
        QVERIFY(!second.guideShown());
    }

    // Three triggers for each language. Two of them share title and subtitle and differ just in
    // the second button: cancel before a request, ok after a refresh.
    void guideTexts_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<L10nKey>("title");
        QTest::addColumn<L10nKey>("subtitle");
        QTest::addColumn<L10nKey>("secondary");

        for (AppLanguage language : allAppLanguages) {
            const char *tag = language == AppLanguage::english ? "en" : "zh";
            // addRow formats the name like printf; the language tag keeps row names distinct, so a
            // failure can be traced to its language.
            QTest::addRow("initial setup, %s", tag) << Trigger::initialSetup << language
                                                    << L10nKey::initialPermissionPromptTitle
                                                    << L10nKey::initialPermissionPromptSubtitle << L10nKey::later;
            QTest::addRow("before request, %s", tag) << Trigger::beforeRequestPermission << language
                                                     << L10nKey::inputMonitoringNeeded << L10nKey::monitoringInactive
                                                     << L10nKey::cancel;
            QTest::addRow("after refresh, %s", tag) << Trigger::afterRefreshPermissionMissing << language
                                                    << L10nKey::inputMonitoringNeeded << L10nKey::monitoringInactive
                                                    << L10nKey::ok;
        }
    }

    // Shows the guide for one trigger and compares every text with the expected key in the row's
    // language.
    void guideTexts()
    {
        QFETCH(Trigger, trigger);
        QFETCH(AppLanguage, language);
        QFETCH(L10nKey, title);
        QFETCH(L10nKey, subtitle);
        QFETCH(L10nKey, secondary);

        ViewRig rig;
        rig.setSetting(QStringLiteral("preferredLanguage"), rawValue(language));
        HomeDashboardPresenter presenter(&rig.context());
        presenter.showGuide(trigger);

        // Expected texts come from the same AppLocalizer lookup, so this checks the choice of key
        // and language, not the wording.
        const auto expected = [language](L10nKey key) { return AppLocalizer::text(key, language); };
        QCOMPARE(presenter.guideTitle(), expected(title));
        QCOMPARE(presenter.guideSubtitle(), expected(subtitle));
        QCOMPARE(presenter.guideSecondaryButtonTitle(), expected(secondary));
        // The same for every trigger.
        QCOMPARE(presenter.guideText(), expected(L10nKey::inputMonitoringPermissionGuide));
        QCOMPARE(presenter.guideAuthorizeTitle(), expected(L10nKey::goAuthorize));
        QVERIFY(IconRegistry::contains(presenter.guideIcon()));
        QVERIFY(IconRegistry::contains(presenter.guideCloseIcon()));

        // Closing keeps the texts for the fade-out.
        presenter.dismissGuide();
        QVERIFY(!presenter.guideShown());
        QCOMPARE(presenter.guideTitle(), expected(title));
    }

    // Closing the guide is a plain refusal: no request, no settings window and no save, even after
    // 2000 ms, which is longer than the 1150 ms that authorize() is given below.
    void dismissingClosesAndRequestsNothing()
    {
        ViewRig rig;
        rig.setPermissionGranted(false);
        HomeDashboardPresenter presenter(&rig.context());
        presenter.showGuide(Trigger::beforeRequestPermission);
        const int saves = rig.saveCount();

        presenter.dismissGuide();
        QVERIFY(!presenter.guideShown());
        rig.advance(2000);
        QCOMPARE(rig.rig().permission.accessRequests, 0);
        QCOMPARE(rig.rig().permission.settingsOpenings, 0);
        QCOMPARE(rig.saveCount(), saves);
    }

    // System settings open just if the permission is still missing after the request; if it came
    // in the meantime, monitoring starts instead.
    void authorizeClosesThenRequests_data()
    {
        QTest::addColumn<bool>("grantedMeanwhile");
        QTest::addColumn<int>("settingsOpenings");
        QTest::newRow("still missing") << false << 1;
        QTest::newRow("granted while the guide was open") << true << 0;
    }

    // authorize() closes the guide and makes its one access request within the call; the outcome
    // is read after the delay.
    void authorizeClosesThenRequests()
    {
        QFETCH(bool, grantedMeanwhile);
        QFETCH(int, settingsOpenings);

        ViewRig rig;
        rig.setPermissionGranted(false);
        HomeDashboardPresenter presenter(&rig.context());
        presenter.showGuide(Trigger::initialSetup);
        if (grantedMeanwhile)
            rig.rig().permission.status = InputMonitoringPermissionStatus::granted;

        presenter.authorize();
        QVERIFY(!presenter.guideShown());
        // One request in both rows: the call does not skip it when the permission has already
        // arrived.
        QCOMPARE(rig.rig().permission.accessRequests, 1);
        rig.advance(1150);
        QCOMPARE(rig.rig().permission.settingsOpenings, settingsOpenings);
        // The same flag serves as the expected value: monitoring runs exactly when the permission
        // was granted.
        QCOMPARE(rig.rig().viewModel->isKeyboardMonitoring(), grantedMeanwhile);
        // The guide does not come back by itself.
        QVERIFY(!presenter.guideShown());
    }

    // The sidebar belongs to this presenter, and its request for a guide has to arrive here as an
    // open trigger, without asking the system for access.
    void theSidebarOpensTheGuide()
    {
        ViewRig rig;
        rig.setPermissionGranted(false);
        HomeDashboardPresenter presenter(&rig.context());
        presenter.sidebar()->requestPermission();
        QCOMPARE(presenter.inputMonitoringGuideTrigger(), std::optional(Trigger::beforeRequestPermission));
        QCOMPARE(rig.rig().permission.accessRequests, 0);
    }

    // Each side is the smaller of the content size, 1120 x 820, and the available area. For 1366 x
    // 741 that gives min(1366, 1120) = 1120 and min(741, 820) = 741.
    void minimumWindowSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("large screen") << QSize(1920, 1050) << QSize(1120, 820);
        QTest::newRow("exactly the content") << QSize(1120, 820) << QSize(1120, 820);
        QTest::newRow("1366 x 768 laptop") << QSize(1366, 741) << QSize(1120, 741);
        QTest::newRow("narrow and short") << QSize(1024, 600) << QSize(1024, 600);
        // An area of 0 x 0 counts as unknown and gives the full content size; taking the smaller
        // value here would allow a window of no size.
        QTest::newRow("unknown area") << QSize(0, 0) << QSize(1120, 820);
    }

    // The function is static and depends on its argument alone, so no rig or presenter is needed.
    void minimumWindowSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(HomeDashboardPresenter::minimumWindowSize(available), minimum);
    }
};

QTEST_GUILESS_MAIN(HomeDashboardPresenterTest)

#include "tst_HomeDashboardPresenter.moc"
