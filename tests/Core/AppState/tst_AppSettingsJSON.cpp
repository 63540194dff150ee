/*
 * Pins down the JSON form of the settings record in both directions. The decoding tables build
 * their expected records from what an empty object gives and change only the fields a row is
 * about; further tests cover refused input, the exact bytes written, round trips and strings that
 * need escaping. The last test damages records at random and checks what still decodes against
 * invariantBreach(). The rule running through it all is that a value of the wrong type makes the
 * whole decode fail, while a sound id or minute of the right type but outside its range falls back
 * to a default.
 */
#include "Core/AppState/AppSettingsJSON.h"
#include "Core/Models/AppSoundLibrary.h"
#include "Platform/PreferredLanguages/FakePreferredLanguages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

// QCOMPARE picks up this overload to print two records that differ. The test library frees the
// result with delete[], so it has to come from qstrdup. A record whose volume is NaN or infinite
// has no JSON, hence the fixed text instead of a dereferenced empty optional.
char *toString(const AppSettings &settings)
{
    const std::optional<QByteArray> json = AppSettingsJSON::encode(settings);
    return qstrdup(json ? json->constData() : "(volume not encodable)");
}

namespace {

// What an empty object decodes to, with the test's system language.
AppSettings emptyObjectRecord()
{
    // The other twelve fields keep their member defaults. These two are set because a plain
    // AppSettings has the prompt flag off and English, while decoding takes a missing flag as true
    // and a missing language from the system, which the fixture sets to Chinese.
    AppSettings settings;
    settings.hasShownInitialPermissionPrompt = true;
    settings.preferredLanguage = AppLanguage::chineseSimplified;
    return settings;
}

// Applies the change on top of the empty-object record, so that a row names only the fields its
// JSON affects and thereby also claims that the remaining ones stay at their fallback.
AppSettings emptyObjectRecordWith(const std::function<void(AppSettings &)> &change)
{
    AppSettings settings = emptyObjectRecord();
    change(settings);
    return settings;
}

bool isSpecialSound(const std::optional<QString> &id)
{
    // No id is valid too: it means that the key follows the general sound.
    if (!id)
        return true;
    for (const SoundOption &option : AppSoundLibrary::specialOptions()) {
        if (option.id == *id)
            return true;
    }
    return false;
}

// Gives the first broken rule as text for the failure message, or an empty string when the record
// keeps them all. The volume is left out on purpose of the rules, because decoding accepts any
// finite number.
QString invariantBreach(const AppSettings &settings)
{
    // The general sound may be any catalogue entry, special sounds included, so this looks in the
    // whole catalogue and not only in the special options.
    if (!AppSoundLibrary::option(settings.selectedSoundID))
        return QStringLiteral("general sound outside the catalogue");
    if (!isSpecialSound(settings.spaceSpecialSoundID) || !isSpecialSound(settings.returnSpecialSoundID)
        || !isSpecialSound(settings.deleteSpecialSoundID))
        return QStringLiteral("special sound that is not a special sound");
    for (qint64 minutes : {settings.doNotDisturbStartMinutes, settings.doNotDisturbEndMinutes}) {
        // The last minute of a day is 24 * 60 - 1 = 1439; 1440 would already be the next midnight.
        if (minutes < 0 || minutes > 1439)
            return QStringLiteral("minute outside a day");
    }
    return {};
}

} // namespace

class AppSettingsJSONTest : public QObject {
    Q_OBJECT

    // The missing-language rows show that the system's language is taken.
    FakePreferredLanguages languages{{QStringLiteral("zh-Hans-CN")}};

private slots:
    // These rows must all decode. Where a value is unusable but of the right type, the expected
    // record shows the fallback for that one field, with the rest of the record unaffected.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<AppSettings>("expected");

        using S = AppSettings &;
        QTest::newRow("empty object") << QByteArray("{}") << emptyObjectRecord();
        QTest::newRow("whitespace and unknown keys")
            << QByteArray(" {\"volume\": 1, \"isSoundEnabled\": false} \n")
            << emptyObjectRecordWith([](S s) { s.isSoundEnabled = false; });
        // Null acts like a missing key for eleven of the fields. For the three special sounds it
        // is a value of its own, so they end up empty and not at their typewriter defaults.
        QTest::newRow("every current key null")
            << QByteArray(R"({"isSoundEnabled":null,"masterVolume":null,"selectedSoundID":null,)"
                          R"("spaceSpecialSoundID":null,"returnSpecialSoundID":null,"deleteSpecialSoundID":null,)"
                          R"("launchAtLogin":null,"runInBackground":null,"preferredAppearance":null,)"
                          R"("isDoNotDisturbEnabled":null,"doNotDisturbStartMinutes":null,)"
                          R"("doNotDisturbEndMinutes":null,"hasShownInitialPermissionPrompt":null,)"
                          R"("preferredLanguage":null})")
            << emptyObjectRecordWith([](S s) {
                   s.spaceSpecialSoundID = s.returnSpecialSoundID = s.deleteSpecialSoundID = std::nullopt;
               });
        // Every value here differs from the empty-object record, so a field the decoder forgot to
        // read would show up as a mismatch.
        QTest::newRow("every field set")
            << QByteArray(R"({"isSoundEnabled":false,"masterVolume":0.75,"selectedSoundID":"system_glass",)"
                          R"("spaceSpecialSoundID":"soft_touch_space","returnSpecialSoundID":"soft_touch_return",)"
                          R"("deleteSpecialSoundID":"mechanical_delete","launchAtLogin":false,)"
                          R"("runInBackground":false,"preferredAppearance":"dark","isDoNotDisturbEnabled":true,)"
                          R"("doNotDisturbStartMinutes":60,"doNotDisturbEndMinutes":90,)"
                          R"("hasShownInitialPermissionPrompt":false,"preferredLanguage":"en"})")
            << emptyObjectRecordWith([](S s) {
                   s.isSoundEnabled = false;
                   s.masterVolume = 0.75;
                   s.selectedSoundID = QStringLiteral("system_glass");
                   s.spaceSpecialSoundID = QStringLiteral("soft_touch_space");
                   s.returnSpecialSoundID = QStringLiteral("soft_touch_return");
                   s.deleteSpecialSoundID = QStringLiteral("mechanical_delete");
                   s.launchAtLogin = false;
                   s.runInBackground = false;
                   s.preferredAppearance = AppAppearance::dark;
                   s.isDoNotDisturbEnabled = true;
                   s.doNotDisturbStartMinutes = 60;
                   s.doNotDisturbEndMinutes = 90;
                   s.hasShownInitialPermissionPrompt = false;
                   s.preferredLanguage = AppLanguage::english;
               });

        // Volume: any number, unclamped.
        QTest::newRow("volume above one") << QByteArray(R"({"masterVolume":3.5})")
                                          << emptyObjectRecordWith([](S s) { s.masterVolume = 3.5; });
        // A number written without a fraction must be accepted for this double field as well.
        QTest::newRow("volume negative integer") << QByteArray(R"({"masterVolume":-2})")
                                                 << emptyObjectRecordWith([](S s) { s.masterVolume = -2; });

        // General sound: any catalogue id; the older pack key only when the current key is missing.
        QTest::newRow("special id as general sound")
            << QByteArray(R"({"selectedSoundID":"typewriter_space"})")
            << emptyObjectRecordWith([](S s) { s.selectedSoundID = QStringLiteral("typewriter_space"); });
        // The older key is consulted only when the current one is absent. Here the current key is
        // present but useless, so the result is system_key and not mechanical_default.
        QTest::newRow("unknown general sound ignores legacy")
            << QByteArray(R"({"selectedSoundID":"nope","selectedSoundPackID":"mechanical"})") << emptyObjectRecord();
        QTest::newRow("null general sound ignores legacy")
            << QByteArray(R"({"selectedSoundID":null,"selectedSoundPackID":"mechanical"})") << emptyObjectRecord();
        // Neither case nor the trailing space is forgiven: the text is no catalogue id, and the
        // default system_key is taken.
        QTest::newRow("general id compared exactly") << QByteArray(R"({"selectedSoundID":"System_Key "})")
                                                     << emptyObjectRecord();
        QTest::newRow("legacy mechanical general")
            << QByteArray(R"({"selectedSoundPackID":"mechanical"})")
            << emptyObjectRecordWith([](S s) { s.selectedSoundID = QStringLiteral("mechanical_default"); });
        QTest::newRow("legacy typewriter general")
            << QByteArray(R"({"selectedSoundPackID":"typewriter"})")
            << emptyObjectRecordWith([](S s) { s.selectedSoundID = QStringLiteral("typewriter_default"); });
        // Only mechanical and typewriter have a general sound to move to; the soft_touch pack ends
        // at system_key like a record with no pack at all.
        QTest::newRow("legacy other general") << QByteArray(R"({"selectedSoundPackID":"soft_touch"})")
                                              << emptyObjectRecord();
        QTest::newRow("legacy null general") << QByteArray(R"({"selectedSoundPackID":null})") << emptyObjectRecord();

        // Special sounds: null means the general sound, missing means the older pack or typewriter.
        QTest::newRow("space null") << QByteArray(R"({"spaceSpecialSoundID":null})")
                                    << emptyObjectRecordWith([](S s) { s.spaceSpecialSoundID = std::nullopt; });
        // Null counts as present here, so the pack is not looked at. Were it treated as missing,
        // the result would be mechanical_delete.
        QTest::newRow("null beats legacy")
            << QByteArray(R"({"deleteSpecialSoundID":null,"deleteSoundPackID":"mechanical"})")
            << emptyObjectRecordWith([](S s) { s.deleteSpecialSoundID = std::nullopt; });
        // The decoder checks only that the id is one of the special sounds, not that it was made
        // for this key.
        QTest::newRow("any special id on any key")
            << QByteArray(R"({"spaceSpecialSoundID":"mechanical_delete"})")
            << emptyObjectRecordWith([](S s) { s.spaceSpecialSoundID = QStringLiteral("mechanical_delete"); });
        // system_glass is in the catalogue but is no special sound, and the empty string is no id.
        // Both give the typewriter sound of their key, not an empty override.
        QTest::newRow("general id on special key falls back")
            << QByteArray(R"({"spaceSpecialSoundID":"system_glass","returnSpecialSoundID":""})")
            << emptyObjectRecord();
        // The return key is not in the list of changes: an old mechanical pack leaves it at
        // typewriter_return, while space and delete move to mechanical sounds.
        QTest::newRow("legacy mechanical specials")
            << QByteArray(R"({"spaceSoundPackID":"mechanical","returnSoundPackID":"mechanical",)"
                          R"("deleteSoundPackID":"mechanical"})")
            << emptyObjectRecordWith([](S s) {
                   s.spaceSpecialSoundID = QStringLiteral("mechanical_space");
                   s.deleteSpecialSoundID = QStringLiteral("mechanical_delete");
               });
        QTest::newRow("legacy soft touch specials")
            << QByteArray(R"({"spaceSoundPackID":"soft_touch","returnSoundPackID":"soft_touch",)"
                          R"("deleteSoundPackID":"soft_touch"})")
            << emptyObjectRecordWith([](S s) {
                   s.spaceSpecialSoundID = QStringLiteral("soft_touch_space");
                   s.returnSpecialSoundID = QStringLiteral("soft_touch_return");
                   s.deleteSpecialSoundID = QStringLiteral("soft_touch_delete");
               });
        // Three ways to the same end: a pack without special sounds, the typewriter pack itself
        // and a null pack all give the typewriter sound of the key.
        QTest::newRow("legacy other, typewriter and null specials")
            << QByteArray(R"({"spaceSoundPackID":"system","returnSoundPackID":"typewriter","deleteSoundPackID":null})")
            << emptyObjectRecord();
        QTest::newRow("current special beats legacy")
            << QByteArray(R"({"spaceSpecialSoundID":"soft_touch_space","spaceSoundPackID":"mechanical"})")
            << emptyObjectRecordWith([](S s) { s.spaceSpecialSoundID = QStringLiteral("soft_touch_space"); });

        // Appearance: the older dark switch decides only without a current value, and never gives light.
        QTest::newRow("legacy dark") << QByteArray(R"({"isDarkModeEnabled":true})")
                                     << emptyObjectRecordWith([](S s) { s.preferredAppearance = AppAppearance::dark; });
        // Unlike the special sounds, a null appearance counts as missing, so the older switch
        // still decides.
        QTest::newRow("legacy dark with null appearance")
            << QByteArray(R"({"preferredAppearance":null,"isDarkModeEnabled":true})")
            << emptyObjectRecordWith([](S s) { s.preferredAppearance = AppAppearance::dark; });
        // Off does not mean light: the appearance stays at system, as without the key.
        QTest::newRow("legacy not dark") << QByteArray(R"({"isDarkModeEnabled":false})") << emptyObjectRecord();
        QTest::newRow("light beats legacy dark")
            << QByteArray(R"({"preferredAppearance":"light","isDarkModeEnabled":true})")
            << emptyObjectRecordWith([](S s) { s.preferredAppearance = AppAppearance::light; });

        // Quiet hours: whole minutes of a day, else the default time of that end.
        const auto minutes = [](qint64 start, qint64 end) {
            // Builds the expected record for a pair of minutes. Rows with unusable values pass
            // 1320 and 480, which are 22:00 and 08:00, the defaults of the two ends.
            return emptyObjectRecordWith([=](S s) {
                s.doNotDisturbStartMinutes = start;
                s.doNotDisturbEndMinutes = end;
            });
        };
        QTest::newRow("last and first minute")
            << QByteArray(R"({"doNotDisturbStartMinutes":1439,"doNotDisturbEndMinutes":0})") << minutes(1439, 0);
        // 1440 is the first value outside the range. Each end falls back to its own default, so
        // equal input gives 1320 and 480.
        QTest::newRow("one past the day")
            << QByteArray(R"({"doNotDisturbStartMinutes":1440,"doNotDisturbEndMinutes":1440})") << minutes(1320, 480);
        QTest::newRow("negative") << QByteArray(R"({"doNotDisturbStartMinutes":-1,"doNotDisturbEndMinutes":-480})")
                                  << minutes(1320, 480);
        // What counts is the value and not the spelling: 1e3 is the whole number 1000 and 90.0 is
        // 90, whereas 12.5 makes the decode fail.
        QTest::newRow("whole numbers in other forms")
            << QByteArray(R"({"doNotDisturbStartMinutes":1e3,"doNotDisturbEndMinutes":90.0})") << minutes(1000, 90);
        // The two limits of a signed 64-bit integer are still read as integers, then found to lie
        // outside the day and replaced. One more than the upper limit is refused, as a row of
        // decodingFails shows.
        QTest::newRow("largest integers")
            << QByteArray(R"({"doNotDisturbStartMinutes":9223372036854775807,)"
                          R"("doNotDisturbEndMinutes":-9223372036854775808})")
            << minutes(1320, 480);

        // An explicit false is kept. It must not be mixed up with a missing key, which decodes to
        // true.
        QTest::newRow("prompt shown") << QByteArray(R"({"hasShownInitialPermissionPrompt":false})")
                                      << emptyObjectRecordWith([](S s) { s.hasShownInitialPermissionPrompt = false; });
        QTest::newRow("language english") << QByteArray(R"({"preferredLanguage":"en"})")
                                          << emptyObjectRecordWith([](S s) { s.preferredLanguage = AppLanguage::english; });
        // No change is needed in the expected record, as it already holds Chinese from the
        // fixture's system language.
        QTest::newRow("language chinese") << QByteArray(R"({"preferredLanguage":"zh-Hans"})") << emptyObjectRecord();
    }
    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(AppSettings, expected);
        const std::optional<AppSettings> decoded = AppSettingsJSON::decode(json);
        // Stops the test before the dereference below, since a failed decode gives an empty
        // optional.
        QVERIFY(decoded);
        QCOMPARE(*decoded, expected);
    }

    // Each row must give no record at all, even where a single field is at fault and the others
    // could have been read. The first group is not a JSON object or not valid JSON; the rest have
    // a value of the wrong type or an unknown name.
    void decodingFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("not json") << QByteArray("isSoundEnabled=true");
        QTest::newRow("cut short") << QByteArray(R"({"isSoundEnabled":true)");
        // The first object is complete, but what follows it makes the text as a whole invalid.
        QTest::newRow("trailing text") << QByteArray(R"({} {})");
        QTest::newRow("array") << QByteArray("[{}]");
        // The quotes belong to the JSON: this is a string that contains {}, not an object.
        QTest::newRow("string") << QByteArray(R"("{}")");
        QTest::newRow("null") << QByteArray("null");
        // The byte 0xFF cannot occur in UTF-8. Replacing it would give an unknown id and a silent
        // fallback, so the text has to be refused before the id is looked up.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"selectedSoundID\":\"system_key\xff\"}");
        // The bytes C0 AF spell a slash in two bytes where one is enough, a form that UTF-8
        // forbids.
        QTest::newRow("overlong UTF-8") << QByteArray("{\"selectedSoundID\":\"\xc0\xaf\"}");
        // The largest double is about 1.8e308, so 1e400 could only become infinity, which the
        // encoder could not write back.
        QTest::newRow("number too large for a double") << QByteArray(R"({"masterVolume":1e400})");
        // The nesting sits under an unknown key, so ignoring that key is not enough: the parser
        // has to give up on a hundred thousand open brackets without running out of stack.
        QTest::newRow("deeply nested") << QByteArray(R"({"other":)") + QByteArray(100000, '[');

        QTest::newRow("volume as string") << QByteArray(R"({"masterVolume":"0.4"})");
        // Numbers are not turned into booleans, nor is the text "true" in the next row.
        QTest::newRow("boolean as number") << QByteArray(R"({"isSoundEnabled":1})");
        QTest::newRow("boolean as string") << QByteArray(R"({"hasShownInitialPermissionPrompt":"true"})");
        QTest::newRow("general sound as boolean") << QByteArray(R"({"selectedSoundID":true})");
        QTest::newRow("special sound as number") << QByteArray(R"({"returnSpecialSoundID":5})");
        QTest::newRow("special sound as object") << QByteArray(R"({"spaceSpecialSoundID":{}})");
        // Not rounded and not replaced by the default: a fraction counts as a wrong type here,
        // unlike a whole number outside the day.
        QTest::newRow("minute with fraction") << QByteArray(R"({"doNotDisturbStartMinutes":12.5})");
        QTest::newRow("minute as string") << QByteArray(R"({"doNotDisturbEndMinutes":"480"})");
        // This is 2^63, one more than a signed 64-bit integer can hold. It fails, while 2^63 - 1
        // decodes and falls back to the default.
        QTest::newRow("minute beyond 64 bits") << QByteArray(R"({"doNotDisturbStartMinutes":9223372036854775808})");
        QTest::newRow("minute as array") << QByteArray(R"({"doNotDisturbEndMinutes":[480]})");

        // Appearance and language names are stricter than sound ids: an unknown or differently
        // cased name fails the whole record, where an unknown sound only falls back.
        QTest::newRow("appearance in other case") << QByteArray(R"({"preferredAppearance":"Dark"})");
        QTest::newRow("unknown appearance") << QByteArray(R"({"preferredAppearance":"auto"})");
        QTest::newRow("appearance as boolean") << QByteArray(R"({"preferredAppearance":true})");
        QTest::newRow("traditional chinese") << QByteArray(R"({"preferredLanguage":"zh-Hant"})");
        QTest::newRow("language in other case") << QByteArray(R"({"preferredLanguage":"EN"})");
        QTest::newRow("language as number") << QByteArray(R"({"preferredLanguage":1})");

        // With the current key absent the older one is read, and then its type matters as much as
        // that of a current key.
        QTest::newRow("legacy general read, wrong type") << QByteArray(R"({"selectedSoundPackID":3})");
        QTest::newRow("legacy special read, wrong type") << QByteArray(R"({"spaceSoundPackID":["mechanical"]})");
        QTest::newRow("legacy dark read, wrong type") << QByteArray(R"({"isDarkModeEnabled":"yes"})");
        // Null passes the decision on to the older switch, so its wrong type is noticed here.
        QTest::newRow("legacy dark read under null appearance, wrong type")
            << QByteArray(R"({"preferredAppearance":null,"isDarkModeEnabled":1})");
    }
    void decodingFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!AppSettingsJSON::decode(json));
    }

    void legacyKeysNotReadAreNotTypeChecked()
    {
        // All three older keys have a wrong type, but none is reached: a current value stands in
        // front of each. For the space sound that value is null, which is enough there; the
        // appearance needs a real name, as null would lead on to the switch.
        const QByteArray json = R"({"selectedSoundID":"system_key","selectedSoundPackID":3,)"
                                R"("spaceSpecialSoundID":null,"spaceSoundPackID":[],)"
                                R"("preferredAppearance":"light","isDarkModeEnabled":"yes"})";
        const std::optional<AppSettings> decoded = AppSettingsJSON::decode(json);
        QVERIFY(decoded);
        QCOMPARE(decoded->spaceSpecialSoundID, std::nullopt);
        QCOMPARE(decoded->preferredAppearance, AppAppearance::light);
    }

    void encodesFieldsInOrderWithoutSpaces()
    {
        // A plain AppSettings, not defaultSettings(), so that the language is English whatever the
        // fixture's system language. The comparison is by bytes, which fixes key order, spacing
        // and the number format along with the values.
        AppSettings settings;
        QCOMPARE(*AppSettingsJSON::encode(settings),
                 QByteArray(R"({"isSoundEnabled":true,"masterVolume":0.4,"selectedSoundID":"system_key",)"
                            R"("spaceSpecialSoundID":"typewriter_space","returnSpecialSoundID":"typewriter_return",)"
                            R"("deleteSpecialSoundID":"typewriter_delete","launchAtLogin":true,)"
                            R"("runInBackground":true,"preferredAppearance":"system","isDoNotDisturbEnabled":false,)"
                            R"("doNotDisturbStartMinutes":1320,"doNotDisturbEndMinutes":480,)"
                            R"("hasShownInitialPermissionPrompt":false,"preferredLanguage":"en"})"));

        // A whole volume is written as 1, without a decimal point.
        settings.masterVolume = 1;
        // Empty overrides must be written as null and not left out: a missing key would decode to
        // the typewriter sound, and the user's choice to follow the general sound would be lost.
        settings.spaceSpecialSoundID.reset();
        settings.returnSpecialSoundID.reset();
        settings.deleteSpecialSoundID.reset();
        settings.preferredAppearance = AppAppearance::light;
        settings.doNotDisturbStartMinutes = 0;
        settings.preferredLanguage = AppLanguage::chineseSimplified;
        QCOMPARE(*AppSettingsJSON::encode(settings),
                 QByteArray(R"({"isSoundEnabled":true,"masterVolume":1,"selectedSoundID":"system_key",)"
                            R"("spaceSpecialSoundID":null,"returnSpecialSoundID":null,"deleteSpecialSoundID":null,)"
                            R"("launchAtLogin":true,"runInBackground":true,"preferredAppearance":"light",)"
                            R"("isDoNotDisturbEnabled":false,"doNotDisturbStartMinutes":0,)"
                            R"("doNotDisturbEndMinutes":480,"hasShownInitialPermissionPrompt":false,)"
                            R"("preferredLanguage":"zh-Hans"})"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<AppSettings>("settings");
        // Here the prompt flag is false, which survives only because the encoder writes it out; a
        // missing flag would come back as true.
        QTest::newRow("defaults") << AppSettings::defaultSettings();
        AppSettings changed;
        changed.isSoundEnabled = false;
        // The sum is 0.30000000000000004 and not 0.3, so writing fewer than 17 significant digits
        // would lose the difference.
        changed.masterVolume = 0.1 + 0.2;
        changed.selectedSoundID = QStringLiteral("soft_touch_delete");
        changed.spaceSpecialSoundID = changed.returnSpecialSoundID = changed.deleteSpecialSoundID = std::nullopt;
        changed.launchAtLogin = changed.runInBackground = false;
        changed.preferredAppearance = AppAppearance::dark;
        changed.isDoNotDisturbEnabled = true;
        changed.doNotDisturbStartMinutes = 1439;
        changed.doNotDisturbEndMinutes = 0;
        changed.hasShownInitialPermissionPrompt = true;
        changed.preferredLanguage = AppLanguage::chineseSimplified;
        QTest::newRow("null specials and every field changed") << changed;
        // The row above holds its own copy, so the record can be changed further for the next one.
        // Special sounds are put on keys they were not made for, which decoding must leave alone.
        changed.spaceSpecialSoundID = QStringLiteral("typewriter_return");
        changed.deleteSpecialSoundID = QStringLiteral("mechanical_space");
        changed.preferredLanguage = AppLanguage::english;
        QTest::newRow("specials on other keys") << changed;

        // Volumes whose shortest text is easy to get wrong.
        for (double volume : {1.0 / 3, 1e-7, 123456.789, 1e15, 1e16, 9007199254740993.0, 5e-324, DBL_MIN, DBL_MAX,
                              -DBL_MAX, -1e-300}) {
            // The values cover repeating fractions, very large and very small exponents, and the
            // limits of double. 9007199254740993 is 2^53 + 1, which no double can hold; the
            // compiler already rounds it to 9007199254740992, and that is the value that must come
            // back.
            AppSettings settings;
            settings.masterVolume = volume;
            // Seventeen significant digits tell any two doubles apart, so the rows get distinct
            // names.
            QTest::newRow(qPrintable(QByteArray::number(volume, 'g', 17))) << settings;
        }
    }
    void roundTrip()
    {
        QFETCH(AppSettings, settings);
        const std::optional<QByteArray> json = AppSettingsJSON::encode(settings);
        QVERIFY(json);
        const std::optional<AppSettings> decoded = AppSettingsJSON::decode(*json);
        QVERIFY(decoded);
        QCOMPARE(*decoded, settings);
        // Equality holds 0.0 and -0.0 to be the same, so the sign is compared separately.
        QCOMPARE(std::signbit(decoded->masterVolume), std::signbit(settings.masterVolume));
    }

    void escapesStrings()
    {
        AppSettings settings;
        // Holds a quote, a backslash, a newline, a control character, a slash and two characters
        // beyond ASCII. It is no catalogue id, so AppSettingsJSON::decode would replace it by the
        // default; that is why Qt's own parser reads the text back.
        settings.selectedSoundID = QStringLiteral("a\"b\\c\n\x01/\u00e9\u4e2d");
        const QJsonObject object = QJsonDocument::fromJson(*AppSettingsJSON::encode(settings)).object();
        QCOMPARE(object.value(QStringLiteral("selectedSoundID")).toString(), settings.selectedSoundID);
        // Text that Qt cannot parse would give an empty object, and a quote left unescaped could
        // not leave the fourteen keys whole.
        QCOMPARE(object.size(), 14);
    }

    // JSON has no notation for these three values. The encoder gives nothing at all rather than a
    // record with a null or made-up volume.
    void volumeWithoutJSONFormIsNotEncoded_data()
    {
        QTest::addColumn<double>("volume");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }
    void volumeWithoutJSONFormIsNotEncoded()
    {
        QFETCH(double, volume);
        AppSettings settings;
        settings.masterVolume = volume;
        QVERIFY(!AppSettingsJSON::encode(settings));
    }

    // Mutated records, from single wrong values to broken bytes, never crash the decoder and
    // never give a record that breaks the invariants the rest of the program relies on.
    void mutatedRecordsKeepInvariants()
    {
        AppSettings nullSpace;
        nullSpace.spaceSpecialSoundID = std::nullopt;
        // Four starting points: the full current form, the same with a null override, a record
        // with older keys only, and an empty one. Together they lead into the current, the older
        // and the missing-key branches of the decoder.
        const QList<QByteArray> seeds{
            *AppSettingsJSON::encode(AppSettings{}),
            *AppSettingsJSON::encode(nullSpace),
            R"({"selectedSoundPackID":"mechanical","spaceSoundPackID":"soft_touch","returnSoundPackID":"typewriter",)"
            R"("deleteSoundPackID":"mechanical","isDarkModeEnabled":true})",
            "{}",
        };
        // The fourteen current keys, the five older ones and one unknown to the decoder.
        const QStringList keys{
            "isSoundEnabled", "masterVolume", "selectedSoundID", "spaceSpecialSoundID", "returnSpecialSoundID",
            "deleteSpecialSoundID", "launchAtLogin", "runInBackground", "preferredAppearance",
            "isDoNotDisturbEnabled", "doNotDisturbStartMinutes", "doNotDisturbEndMinutes",
            "hasShownInitialPermissionPrompt", "preferredLanguage", "selectedSoundPackID", "spaceSoundPackID",
            "returnSoundPackID", "deleteSoundPackID", "isDarkModeEnabled", "other"};
        // Any value may land on any key, so most types and several near misses meet every field in
        // time: 1439 and 1440 at the edge of the day, a special sound as the general one, a pack
        // name as an id.
        const QList<QJsonValue> values{
            QJsonValue::Null, true, false, 0, 1, -1, 480, 1439, 1440, 1e3, 12.5, -0.5, 1e18, 3.5e300,
            "", "system_key", "mechanical_delete", "typewriter_space", "system_glass", "mechanical", "soft_touch",
            "typewriter", "dark", "light", "system", "en", "zh-Hans", "zh-Hant", QJsonArray{1}, QJsonObject{}};

        // The fixed seed makes a failing round come back on the next run, and keeps the two counts
        // below the same from run to run.
        QRandomGenerator random(20240611);
        int decodedCount = 0;
        int failedCount = 0;
        for (int round = 0; round < 20000; ++round) {
            QJsonObject object = QJsonDocument::fromJson(seeds[random.bounded(seeds.size())]).object();
            // The upper bound is exclusive, so one to three changes are made. The number is drawn
            // once, before the loop counts it down.
            for (int change = random.bounded(1, 4); change > 0; --change) {
                const QString &key = keys[random.bounded(keys.size())];
                // One change in four takes the key away, which does nothing if it is not there;
                // the others add it or overwrite its value.
                if (random.bounded(4) == 0)
                    object.remove(key);
                else
                    object.insert(key, values[random.bounded(values.size())]);
            }
            QByteArray json = QJsonDocument(object).toJson(random.bounded(2) ? QJsonDocument::Compact
                                                                             : QJsonDocument::Indented);
            // Two thirds of the rounds stay valid JSON and test the field rules; the remaining
            // third also gets damaged bytes, which mostly tests the parser.
            if (random.bounded(3) == 0) {
                for (int change = random.bounded(1, 4); change > 0; --change) {
                    // The position may equal the size, one past the last byte: inserting there
                    // appends, and removing or truncating there changes nothing. The + 1 also
                    // keeps the bound above zero when earlier damage has emptied the text.
                    const int at = random.bounded(json.size() + 1);
                    switch (random.bounded(4)) {
                    case 0:
                        json.insert(at, char(random.bounded(256)));
                        break;
                    case 1:
                        json.remove(at, random.bounded(1, 8));
                        break;
                    case 2:
                        // Overwriting is the one change that needs an existing byte, so the end
                        // position is left out here.
                        if (at < json.size())
                            json[at] = char(random.bounded(256));
                        break;
                    case 3:
                        json.truncate(at);
                        break;
                    }
                }
            }

            const std::optional<AppSettings> decoded = AppSettingsJSON::decode(json);
            // Refusing a record is a correct outcome. Only records that were accepted have to pass
            // the checks below.
            if (!decoded) {
                ++failedCount;
                continue;
            }
            ++decodedCount;
            const QString breach = invariantBreach(*decoded);
            QVERIFY2(breach.isEmpty(), qPrintable(breach + QStringLiteral(": ") + QString::fromUtf8(json)));
            // An accepted record must be one that can be saved, so a NaN or infinite volume
            // getting through would be caught here.
            const std::optional<QByteArray> again = AppSettingsJSON::encode(*decoded);
            QVERIFY2(again, json.constData());
            // Saving must not change the meaning: what was read from older keys or from fallbacks
            // has to come back the same from the current form.
            QVERIFY2(AppSettingsJSON::decode(*again) == decoded, json.constData());
        }
        // Both roads must have been taken often for the run to mean anything.
        QVERIFY(decodedCount > 2000);
        // Each outcome must make up more than a tenth of the 20000 rounds. A decoder that refused
        // everything would otherwise pass without a single invariant being checked.
        QVERIFY(failedCount > 2000);
    }
};

QTEST_GUILESS_MAIN(AppSettingsJSONTest)
#include "tst_AppSettingsJSON.moc"
