/*
 * Checks the text tables of AppLocalizer and the function that fills their placeholders. text
 * looks up one key in one language and returns the raw string, in which %@ marks a gap; format
 * then puts the arguments into the gaps from left to right. The tests first go over the list of
 * keys as a whole, then compare chosen strings exactly, then look at the shape of the longer
 * texts, and last try format on plain and awkward input. Neither function needs any setup, so the
 * tests can run in any order.
 */
#include "Core/Localization/AppLocalizer.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr AppLanguage en = AppLanguage::english;
constexpr AppLanguage zh = AppLanguage::chineseSimplified;

} // namespace

class AppLocalizerTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyHasTextInBothLanguages()
    {
        // The count is fixed on purpose: whoever adds or removes a key in the list must change
        // this number too.
        QCOMPARE(allL10nKeys.size(), size_t(73));
        QSet<L10nKey> distinct;
        for (size_t i = 0; i < allL10nKeys.size(); ++i) {
            const L10nKey key = allL10nKeys[i];
            // The list follows declaration order, so a case left out of it shows here.
            QCOMPARE(static_cast<size_t>(key), i);
            distinct.insert(key);
            // The message carries the index, since a failed isEmpty alone would not tell which key
            // lacks its text.
            QVERIFY2(!AppLocalizer::text(key, en).isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!AppLocalizer::text(key, zh).isEmpty(), qPrintable(QString::number(i)));
        }
        // QCOMPARE wants the same type on both sides, hence the cast: QSet counts in qsizetype,
        // the list in size_t.
        QCOMPARE(distinct.size(), qsizetype(allL10nKeys.size()));
        QCOMPARE(allL10nKeys.front(), L10nKey::appName);
        QCOMPARE(allL10nKeys.back(), L10nKey::quitApp);
    }

    void spotChecks_data()
    {
        QTest::addColumn<L10nKey>("key");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("app name en") << L10nKey::appName << en << "Thrumwicks";
        QTest::newRow("app name zh") << L10nKey::appName << zh << "Thrumwicks";
        // Four separate keys share this English word. Each has its own row, so a change to one of
        // them does not hide behind the others.
        QTest::newRow("sound pack") << L10nKey::soundPack << en << "Sound";
        QTest::newRow("sound tab") << L10nKey::soundTab << en << "Sound";
        QTest::newRow("sound pack section") << L10nKey::soundPackSection << en << "Sound";
        QTest::newRow("sound pack lower") << L10nKey::soundPackLower << en << "Sound";
        QTest::newRow("sound pack lower zh") << L10nKey::soundPackLower << zh << u"音效"_s;
        QTest::newRow("check for updates en") << L10nKey::checkForUpdates << en << u"Check for Updates…"_s;
        QTest::newRow("check for updates zh") << L10nKey::checkForUpdates << zh << u"检查更新…"_s;
        // The comparison is exact down to punctuation: this text has ASCII parentheses, while the
        // commas between the key names are ideographic.
        QTest::newRow("special keys zh") << L10nKey::keySpecificOverrides << zh << u"特殊按键音效(空格、回车、删除)"_s;
        QTest::newRow("special keys en") << L10nKey::keySpecificOverrides << en << "Special Key Sound";
        QTest::newRow("full-width comma") << L10nKey::softwareUpdateDescription << zh
                                          << u"Thrumwicks 会自动检查更新，也可以手动检查。"_s;
        // text leaves the %@ marks as they are; filling them is left to format, as summaryFormats
        // checks.
        QTest::newRow("summary zh") << L10nKey::doNotDisturbSummaryFormat << zh << u"每天 %@ - %@ 期间不播放键盘音效。"_s;
        QTest::newRow("ok zh") << L10nKey::ok << zh << u"知道了"_s;
        QTest::newRow("last key en") << L10nKey::quitApp << en << "Quit";
        QTest::newRow("last key zh") << L10nKey::quitApp << zh << u"退出"_s;
        QTest::newRow("guide en") << L10nKey::inputMonitoringPermissionGuide << en
                                  << "How to authorize:\n"
                                     "1. Click Go Authorize to open the keyboard access help page\n"
                                     "2. Follow its steps for your session: X11 needs none, Wayland needs access granted once\n"
                                     "3. Log out and back in if it asks you to; your desktop's settings have no switch for this\n"
                                     "4. Return to Thrumwicks and click Refresh";
        QTest::newRow("guide zh") << L10nKey::inputMonitoringPermissionGuide << zh
                                  << u"授权步骤：\n"
                                     u"1. 点击“去授权”，打开键盘访问帮助页面\n"
                                     u"2. 按页面中适合你的会话的步骤操作：X11 无需操作，Wayland 需授权一次\n"
                                     u"3. 如页面要求，注销后重新登录；桌面的系统设置中没有这一开关\n"
                                     u"4. 回到 Thrumwicks 点击“刷新”"_s;
        // Out of the declared range: no table holds it, and neither falls back.
        QTest::newRow("missing key en") << static_cast<L10nKey>(allL10nKeys.size()) << en << QString();
        QTest::newRow("missing key zh") << static_cast<L10nKey>(allL10nKeys.size()) << zh << QString();
    }
    void spotChecks()
    {
        QFETCH(L10nKey, key);
        QFETCH(AppLanguage, language);
        QFETCH(QString, expected);
        // QString treats null and empty as equal, so the rows for a missing key ask only for a
        // text without characters.
        QCOMPARE(AppLocalizer::text(key, language), expected);
    }

    void guideShape_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::newRow("en") << en;
        QTest::newRow("zh") << zh;
    }
    void guideShape()
    {
        QFETCH(AppLanguage, language);
        const QStringList lines =
            AppLocalizer::text(L10nKey::inputMonitoringPermissionGuide, language).split(u'\n');
        // One heading and four steps. A line break added at the end would give a sixth, empty
        // entry and fail here.
        QCOMPARE(lines.size(), 5);
        QVERIFY(!lines.first().front().isDigit());
        // The index doubles as the expected step number, because the heading takes index 0:
        // lines[1] must begin with "1. " and lines[4] with "4. ".
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY(lines[i].startsWith(QString::number(i) + u". "_s));
        QVERIFY(!lines.last().isEmpty());

        const QString checkForUpdates = AppLocalizer::text(L10nKey::checkForUpdates, language);
        // The ending must be the single ellipsis character. Three full stops would look alike but
        // fail here, as their last character is a plain dot.
        QCOMPARE(checkForUpdates.back(), QChar(0x2026));
        QVERIFY(!checkForUpdates.endsWith(u".."));
    }

    void languagesStaySeparate()
    {
        QCOMPARE(AppLocalizer::text(L10nKey::settings, en), u"Settings");
        QCOMPARE(AppLocalizer::text(L10nKey::settings, zh), u"设置");
        // English is asked for again after Chinese, so a lookup that left its language behind for
        // the next call would show up here.
        QCOMPARE(AppLocalizer::text(L10nKey::settings, en), u"Settings");
    }

    void summaryFormats_data()
    {
        QTest::addColumn<L10nKey>("key");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("summary en") << L10nKey::doNotDisturbSummaryFormat << en
                                    << "Keyboard sounds are muted daily from 22:00 to 07:30.";
        QTest::newRow("summary zh") << L10nKey::doNotDisturbSummaryFormat << zh
                                    << u"每天 22:00 - 07:30 期间不播放键盘音效。"_s;
        QTest::newRow("active en") << L10nKey::doNotDisturbSummaryActiveFormat << en
                                   << "Quiet hours are active now. Keyboard sounds are muted from 22:00 to 07:30.";
        QTest::newRow("active zh") << L10nKey::doNotDisturbSummaryActiveFormat << zh
                                   << u"当前处于勿扰时间，每天 22:00 - 07:30 期间不播放键盘音效。"_s;
    }
    void summaryFormats()
    {
        QFETCH(L10nKey, key);
        QFETCH(AppLanguage, language);
        QFETCH(QString, expected);
        // Runs both steps together as a caller would. The times are plain strings and go in as
        // given, the start before the end in both languages.
        QCOMPARE(AppLocalizer::format(AppLocalizer::text(key, language), {"22:00", "07:30"}), expected);
    }

    void format_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "from %@ to %@." << QStringList{"a", "b"} << "from a to b.";
        // Inserted text is not searched again. Replacing the first %@ over and over would put b
        // into the first argument and give "from b to %@.".
        QTest::newRow("argument holds %@") << "from %@ to %@." << QStringList{"%@", "b"} << "from %@ to b.";
        // QString::arg uses %1 and %2 as its own marks; in an argument they have to come through
        // as ordinary text.
        QTest::newRow("argument holds %1") << "from %@ to %@." << QStringList{"%1", "%2"} << "from %1 to %2.";
        QTest::newRow("argument holds %s") << "from %@ to %@." << QStringList{"%s%n", "%d"} << "from %s%n to %d.";
        QTest::newRow("text holds printf codes") << "100% %s %d %@" << QStringList{"x"} << "100% %s %d x";
        QTest::newRow("adjacent") << "%@%@" << QStringList{"a", "b"} << "ab";
        QTest::newRow("empty argument") << "[%@]" << QStringList{""} << "[]";
        // A gap without an argument stays visible as %@ and is not blanked out.
        QTest::newRow("too few keep placeholder") << "from %@ to %@." << QStringList{"a"} << "from a to %@.";
        QTest::newRow("none keep placeholders") << "from %@ to %@." << QStringList{} << "from %@ to %@.";
        QTest::newRow("too many ignored") << "from %@." << QStringList{"a", "b"} << "from a.";
        QTest::newRow("no placeholder") << "Quit" << QStringList{"a"} << "Quit";
        QTest::newRow("empty text") << "" << QStringList{"a"} << "";
        // A doubled percent sign is no escape. The first one is not followed by @ and is kept,
        // then %@ is replaced, which gives "%a".
        QTest::newRow("lone percent") << "%%@" << QStringList{"a"} << "%a";
    }
    void format()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizer::format(text, arguments), expected);
    }
};

// Guiless means a QCoreApplication without a display. The moc file is included below because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(AppLocalizerTest)
#include "tst_AppLocalizer.moc"
