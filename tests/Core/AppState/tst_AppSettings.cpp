/*
 * Checks where a settings record gets its language, how fresh defaults differ from a decoded empty
 * record, and what equality covers. The fake language list is a member shared by the test
 * functions, so those that depend on the system language set it first; systemDefaultAppLanguage()
 * and defaultSettings() then answer from it. The equality test starts from a plain AppSettings{}
 * instead, whose language does not come from that list.
 */
#include "Core/AppState/AppSettings.h"
#include "Core/AppState/AppSettingsJSON.h"
#include "Platform/PreferredLanguages/FakePreferredLanguages.h"

#include <QTest>

#include <functional>
#include <limits>

class AppSettingsTest : public QObject {
    Q_OBJECT

    FakePreferredLanguages languages;

private slots:
    // Tags match in upper or lower case and with either separator. Chinese counts as simplified by
    // script (Hans), by region (CN, SG) or when bare; Traditional tags fall to English, as do
    // other languages and an empty list.
    void systemLanguage_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<AppLanguage>("expected");
        QTest::newRow("zh_CN") << QStringList{"zh_CN"} << AppLanguage::chineseSimplified;
        QTest::newRow("zh-Hans") << QStringList{"zh-Hans"} << AppLanguage::chineseSimplified;
        QTest::newRow("zh-Hans-CN upper case") << QStringList{"ZH-HANS-CN"} << AppLanguage::chineseSimplified;
        QTest::newRow("zh-SG") << QStringList{"zh-SG"} << AppLanguage::chineseSimplified;
        QTest::newRow("zh") << QStringList{"zh"} << AppLanguage::chineseSimplified;
        QTest::newRow("zh-Hant-TW") << QStringList{"zh-Hant-TW"} << AppLanguage::english;
        QTest::newRow("zh-TW") << QStringList{"zh-TW"} << AppLanguage::english;
        QTest::newRow("zh_HK") << QStringList{"zh_HK"} << AppLanguage::english;
        QTest::newRow("en-US") << QStringList{"en-US"} << AppLanguage::english;
        QTest::newRow("C locale") << QStringList{"C"} << AppLanguage::english;
        QTest::newRow("only the first entry counts") << QStringList{"en-US", "zh-Hans"} << AppLanguage::english;
        QTest::newRow("none") << QStringList{} << AppLanguage::english;
    }
    void systemLanguage()
    {
        QFETCH(QStringList, preferred);
        QFETCH(AppLanguage, expected);
        // The other language first, so that each call is seen to read the list anew.
        languages.list = {expected == AppLanguage::english ? QStringLiteral("zh") : QStringLiteral("en")};
        QVERIFY(systemDefaultAppLanguage() != expected);
        languages.list = preferred;
        QCOMPARE(systemDefaultAppLanguage(), expected);
        QCOMPARE(AppSettings::defaultSettings().preferredLanguage, expected);
    }

    // A stored record without the prompt flag counts as past the first run; fresh defaults do not.
    void defaultsDifferFromEmptyRecordOnlyInPromptFlag()
    {
        // With a Chinese system both sides have to look the language up: a plain AppSettings{}
        // holds English, so a side that kept the member default would fail the comparison below.
        languages.list = {QStringLiteral("zh_CN")};
        AppSettings decoded = *AppSettingsJSON::decode("{}");
        QVERIFY(decoded.hasShownInitialPermissionPrompt);
        QVERIFY(!AppSettings::defaultSettings().hasShownInitialPermissionPrompt);
        decoded.hasShownInitialPermissionPrompt = false;
        QCOMPARE(decoded, AppSettings::defaultSettings());
    }

    void everyFieldTakesPartInEquality()
    {
        // Every value set here must differ from the member default, or the loop fails although
        // equality is right: start minute 0 against 1320, for example.
        const QList<std::function<void(AppSettings &)>> changes{
            [](AppSettings &s) { s.isSoundEnabled = false; },
            [](AppSettings &s) { s.masterVolume = 0.5; },
            [](AppSettings &s) { s.selectedSoundID = QStringLiteral("system_glass"); },
            [](AppSettings &s) { s.spaceSpecialSoundID = std::nullopt; },
            [](AppSettings &s) { s.returnSpecialSoundID = QStringLiteral("soft_touch_return"); },
            [](AppSettings &s) { s.deleteSpecialSoundID = std::nullopt; },
            [](AppSettings &s) { s.launchAtLogin = false; },
            [](AppSettings &s) { s.runInBackground = false; },
            [](AppSettings &s) { s.preferredAppearance = AppAppearance::dark; },
            [](AppSettings &s) { s.isDoNotDisturbEnabled = true; },
            [](AppSettings &s) { s.doNotDisturbStartMinutes = 0; },
            [](AppSettings &s) { s.doNotDisturbEndMinutes = 0; },
            [](AppSettings &s) { s.hasShownInitialPermissionPrompt = true; },
            [](AppSettings &s) { s.preferredLanguage = AppLanguage::chineseSimplified; },
        };
        for (qsizetype i = 0; i < changes.size(); ++i) {
            AppSettings changed;
            changes[i](changed);
            // The message gives the 1-based place of the lambda in the list, as the lambdas have
            // no name to print.
            QVERIFY2(!(changed == AppSettings{}), qPrintable(QString::number(i + 1)));
        }

        AppSettings silent;
        // NaN is unequal to itself, so a record holding it is not even equal to itself: the volume
        // is compared as a plain double.
        silent.masterVolume = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!(silent == silent));
    }
};

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_AppSettings.moc"
