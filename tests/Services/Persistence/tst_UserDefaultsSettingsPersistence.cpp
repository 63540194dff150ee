/*
 * Saves and loads settings through a fake defaults store whose values and writeCount the tests
 * read directly. A save puts the record as JSON bytes under one key, and a load decodes it again,
 * repairing single values or falling back to the defaults when the entry cannot be read. Loading
 * leaves the store as it was, and a record that cannot be encoded leaves the previous entry in
 * place.
 */
#include "Core/AppState/AppSettingsJSON.h"
#include "Platform/PreferredLanguages/FakePreferredLanguages.h"
#include "Platform/UserDefaults/FakeUserDefaults.h"
#include "Services/Persistence/UserDefaultsSettingsPersistence.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

namespace {
// Spelled out here so that a different key in the service fails the test instead of leaving users'
// stored settings unfound.
const QString key = QStringLiteral("thrumwicks.app.settings.v1");
}

class UserDefaultsSettingsPersistenceTest : public QObject {
    Q_OBJECT

    FakePreferredLanguages languages{{QStringLiteral("zh_CN")}};

private slots:
    void savesUnderItsKeyAndLoadsBack()
    {
        FakeUserDefaults defaults;
        UserDefaultsSettingsPersistence persistence(defaults);
        AppSettings settings;
        settings.masterVolume = 0.65;
        settings.spaceSpecialSoundID = std::nullopt;
        settings.preferredAppearance = AppAppearance::dark;
        persistence.save(settings);

        QCOMPARE(defaults.values.keys(), QList<QString>{key});
        // The type is checked apart from the content because toByteArray would also convert a
        // QString, and an entry stored as text is rejected on loading.
        QCOMPARE(defaults.values.value(key).typeId(), QMetaType::QByteArray);
        QCOMPARE(defaults.values.value(key).toByteArray(), *AppSettingsJSON::encode(settings));
        QCOMPARE(persistence.load(), settings);

        // Every save replaces the whole entry, also with an equal record.
        settings.masterVolume = 0.2;
        persistence.save(settings);
        persistence.save(settings);
        QCOMPARE(defaults.writeCount, 3);
        QCOMPARE(persistence.load(), settings);
    }

    void unreadableEntryLoadsDefaultsAndStaysUntouched_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("reported");
        // An invalid QVariant stands for an absent key, the one row that loads without a warning.
        QTest::newRow("no entry") << QVariant() << false;
        QTest::newRow("text instead of data") << QVariant(QStringLiteral(R"({"isSoundEnabled":false})")) << true;
        QTest::newRow("number instead of data") << QVariant(7) << true;
        // The explicit length of 9 keeps the leading zero byte; without it the array would end
        // there and be empty.
        QTest::newRow("bytes that are not JSON") << QVariant(QByteArray("\x00\x01garbage", 9)) << true;
        QTest::newRow("top level not an object") << QVariant(QByteArray("[]")) << true;
        QTest::newRow("wrong type") << QVariant(QByteArray(R"({"isSoundEnabled":false,"masterVolume":"loud"})")) << true;
        QTest::newRow("unknown appearance") << QVariant(QByteArray(R"({"preferredAppearance":"sepia"})")) << true;
    }
    void unreadableEntryLoadsDefaultsAndStaysUntouched()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, reported);
        FakeUserDefaults defaults;
        if (stored.isValid())
            defaults.values.insert(key, stored);
        UserDefaultsSettingsPersistence persistence(defaults);

        // Said once, with where the record is kept; a first start says nothing.
        const QRegularExpression anyWarning(QStringLiteral("."));
        if (reported) {
            QTest::ignoreMessage(QtWarningMsg,
                                 "The stored settings could not be read. The defaults are in use, and "
                                 "/fake/home/.config/Thrumwicks/Thrumwicks.conf was left as it was.");
        } else {
            QTest::failOnWarning(anyWarning);
        }
        const AppSettings loaded = persistence.load();
        // Set after the first load has used up its expected message, so reporting the same entry a
        // second time fails the test.
        QTest::failOnWarning(anyWarning);
        QCOMPARE(persistence.load(), loaded);

        QCOMPARE(loaded, AppSettings::defaultSettings());
        // The default language follows the faked preferred languages, whose one entry is zh_CN.
        QCOMPARE(loaded.preferredLanguage, AppLanguage::chineseSimplified);
        QCOMPARE(defaults.writeCount, 0);
        QCOMPARE(defaults.values.value(key), stored);
    }

    void loadingRepairsButDoesNotWrite()
    {
        FakeUserDefaults defaults;
        const QByteArray stored = R"({"selectedSoundID":"gone","doNotDisturbStartMinutes":5000})";
        defaults.values.insert(key, stored);
        UserDefaultsSettingsPersistence persistence(defaults);

        const AppSettings loaded = persistence.load();
        QCOMPARE(loaded.selectedSoundID, u"system_key");
        // 5000 is beyond the 1440 minutes of a day and becomes 1320, which is 22:00, rather than
        // being cut to the nearest valid minute.
        QCOMPARE(loaded.doNotDisturbStartMinutes, 1320);
        QCOMPARE(defaults.writeCount, 0);
        QCOMPARE(defaults.values.value(key).toByteArray(), stored);
    }

    void volumeWithoutJSONFormKeepsPreviousEntry()
    {
        FakeUserDefaults defaults;
        UserDefaultsSettingsPersistence persistence(defaults);
        AppSettings settings;
        settings.masterVolume = 0.9;
        persistence.save(settings);
        const QVariant previous = defaults.values.value(key);

        // JSON has no number for NaN or infinity, so neither record can be encoded and both saves
        // must leave the store alone.
        for (double volume : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            AppSettings unencodable = settings;
            unencodable.masterVolume = volume;
            persistence.save(unencodable);
        }
        // The one write is the save of 0.9 before the loop.
        QCOMPARE(defaults.writeCount, 1);
        QCOMPARE(defaults.values.value(key), previous);
        QCOMPARE(persistence.load(), settings);
    }
};

QTEST_GUILESS_MAIN(UserDefaultsSettingsPersistenceTest)
#include "tst_UserDefaultsSettingsPersistence.moc"
