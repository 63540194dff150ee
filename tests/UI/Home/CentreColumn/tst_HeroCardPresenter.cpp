/*
 * Checks the texts and the website link of the hero card presenter on a test rig that supplies the
 * settings and records saves. Texts are read after a language change in the settings, while the
 * link depends on the address given to the constructor. A fake opener, owned by the presenter,
 * records each address it is asked to open.
 */
#include "ViewRig.h"
#include "Platform/WorkspaceOpener/FakeWorkspaceOpener.h"
#include "UI/Home/HeroCardPresenter.h"

#include <QTest>

class HeroCardPresenterTest : public QObject {
    Q_OBJECT

    static void setLanguage(ViewRig &rig, AppLanguage language)
    {
        // The whole record is copied, edited and set again, so each call that changes the language
        // counts as one save.
        AppSettings settings = rig.rig().viewModel->settings();
        settings.preferredLanguage = language;
        rig.rig().viewModel->setSettings(settings);
    }

private slots:
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("websiteLabel");
        QTest::newRow("English") << AppLanguage::english << u"Make Every\nKeystroke Better"_qs
                                 << u"Configure permission, sound, and volume in one place."_qs
                                 << u"Website: thrumwicks.example"_qs;
        QTest::newRow("Chinese") << AppLanguage::chineseSimplified << u"让每次输入\n都有回响"_qs
                                 << u"快速配置权限、音效和音量，立即开始。"_qs << u"官网：thrumwicks.example"_qs;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(AppLanguage, language);
        ViewRig rig;
        // The label names the host alone, so the path and query of this address must not appear in
        // it.
        HeroCardPresenter presenter(&rig.context(), QUrl(u"https://thrumwicks.example/download?from=app"_qs),
                                    std::make_unique<FakeWorkspaceOpener>());
        setLanguage(rig, language);
        QTEST(presenter.heroTitle(), "title");
        QTEST(presenter.heroDescription(), "description");
        QTEST(presenter.heroWebsiteLabel(), "websiteLabel");
        QVERIFY(presenter.showsWebsiteLink());
    }

    void theLinkOpensTheWebsiteAndChangesNothing()
    {
        ViewRig rig;
        auto opener = std::make_unique<FakeWorkspaceOpener>();
        // Taken before the move; it stays valid as long as the presenter, the opener's new owner,
        // lives.
        FakeWorkspaceOpener &opened = *opener;
        const QString address = u"https://thrumwicks.example/download?from=app"_qs;
        HeroCardPresenter presenter(&rig.context(), QUrl(address), std::move(opener));
        const qsizetype savesBefore = rig.rig().persistence.saved.size();

        presenter.openWebsite();
        setLanguage(rig, AppLanguage::chineseSimplified);
        presenter.openWebsite();
        // The address is passed on whole, query included, and is the same in both languages.
        QCOMPARE(opened.attempts, QStringList({address, address}));
        // The one extra save comes from setLanguage, so opening the website saves nothing.
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 1);
        QCOMPARE(rig.runPosted(), 0);
    }

    void noUsableWebsiteShowsNoLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("unset") << QString();
        QTest::newRow("plain http") << u"http://thrumwicks.example/"_qs;
        // The scheme is right but the host is empty, which is enough to refuse the address.
        QTest::newRow("no host") << u"https:///path"_qs;
        QTest::newRow("another scheme") << u"file:///etc/passwd"_qs;
    }

    void noUsableWebsiteShowsNoLink()
    {
        QFETCH(QString, address);
        ViewRig rig;
        auto opener = std::make_unique<FakeWorkspaceOpener>();
        FakeWorkspaceOpener &opened = *opener;
        HeroCardPresenter presenter(&rig.context(), QUrl(address), std::move(opener));
        QVERIFY(!presenter.showsWebsiteLink());
        QCOMPARE(presenter.heroWebsiteLabel(), QString());
        // Hiding the link is not the sole guard: a direct call must not reach the opener either.
        presenter.openWebsite();
        QVERIFY(opened.attempts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(HeroCardPresenterTest)
#include "tst_HeroCardPresenter.moc"
