/*
 * Converts the settings record to compact JSON and back, accepting the keys of an older layout
 * when reading. encode() writes the fields one by one in a fixed order. decode() parses the text,
 * wraps the object in a RecordReader and fills a record through its typed getters, putting a
 * default or a migrated older value where a key gives none. The reader collects type errors along
 * the way, so decode() returns a record only after its last read shows that none occurred. Unknown
 * sound ids and minutes out of range are replaced, while unknown appearance or language words
 * reject the whole record.
 */
#include "Core/AppState/AppSettingsJSON.h"

#include "Core/Models/AppSoundLibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace AppSettingsJSON {

namespace {

// For the value ab the writer gives ["ab"], six bytes; taking four from offset 1 leaves "ab" with
// its quotes.
QByteArray jsonString(const QString &value)
{
    // Qt's writer does the escaping; only the brackets of the one-element array are cut.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.sliced(1, text.size() - 2);
}

QByteArray jsonBoolean(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// None is written as null rather than left out, because decoding treats a missing key as the older
// layout and would bring a typewriter sound back.
QByteArray jsonOptionalString(const std::optional<QString> &value)
{
    return value ? jsonString(*value) : QByteArrayLiteral("null");
}

// Reads one object and remembers whether any key held a value of the wrong JSON type.
// Each getter gives none for a key that is missing or null.
class RecordReader {
public:
    explicit RecordReader(QJsonObject object) : object(std::move(object)) {}

    // Stays set once a getter meets a wrong type. The getter itself returns none, just as for a
    // missing key, so this flag is the sole way to tell the two apart.
    bool failed = false;

    // True also for a key that holds null, which lets callers tell a stored null from a missing
    // key.
    bool contains(const QString &key) const { return object.contains(key); }

    std::optional<bool> boolean(const QString &key)
    {
        const QJsonValue value = object.value(key);
        if (isAbsent(value))
            return std::nullopt;
        if (!value.isBool())
            return fail<bool>();
        return value.toBool();
    }

    std::optional<double> number(const QString &key)
    {
        const QJsonValue value = object.value(key);
        if (isAbsent(value))
            return std::nullopt;
        if (!value.isDouble())
            return fail<double>();
        return value.toDouble();
    }

    // A number with no fractional part that fits a signed 64-bit integer.
    std::optional<qint64> integer(const QString &key)
    {
        const QJsonValue value = object.value(key);
        if (isAbsent(value))
            return std::nullopt;
        if (!value.isDouble())
            return fail<qint64>();
        // Qt's parser keeps whole numbers that fit as exact integers; others arrive as doubles.
        const QVariant exact = value.toVariant();
        // Taking the integer directly avoids a trip through double, which loses exactness above
        // 2^53.
        if (exact.typeId() == QMetaType::LongLong)
            return exact.toLongLong();
        const double number = value.toDouble();
        // The upper bound is exclusive because 2^63 itself does not fit, while -2^63 does; casting
        // a double outside this range would be undefined. A value such as 480.5 fails on its
        // fraction.
        if (std::trunc(number) != number || number < -0x1p63 || number >= 0x1p63)
            return fail<qint64>();
        return static_cast<qint64>(number);
    }

    std::optional<QString> string(const QString &key)
    {
        const QJsonValue value = object.value(key);
        if (isAbsent(value))
            return std::nullopt;
        if (!value.isString())
            return fail<QString>();
        return value.toString();
    }

private:
    static bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

    template <typename T>
    std::optional<T> fail()
    {
        failed = true;
        return std::nullopt;
    }

    QJsonObject object;
};

// Any of the special sounds is accepted for any key; otherwise the fallback, if it is one.
std::optional<QString> validateSpecialSoundID(const std::optional<QString> &id, const std::optional<QString> &fallback)
{
    const auto isSpecial = [](const QString &candidate) {
        for (const SoundOption &option : AppSoundLibrary::specialOptions()) {
            if (option.id == candidate)
                return true;
        }
        return false;
    };
    // With the fallback typewriter_space, an unknown id gives typewriter_space as long as the
    // library lists it, and none if it does not.
    if (id && isSpecial(*id))
        return id;
    if (fallback && isSpecial(*fallback))
        return fallback;
    return std::nullopt;
}

// One special key: its current key, the sound-pack key of the older layout, and the sound that
// each older pack word stands for on that key.
struct SpecialKey {
    QString key;
    QString legacyKey;
    QString mechanical;
    QString typewriter;
    QString softTouch;
};

// The current key wins whenever it is present, even as null, so a sound the user switched off is
// not revived from an older pack word. The older key is read only when the current one is missing.
std::optional<QString> decodeSpecialSoundID(RecordReader &reader, const SpecialKey &special)
{
    if (reader.contains(special.key)) {
        const std::optional<QString> id = reader.string(special.key);
        // Null means no special sound. A wrong type also ends here, but the reader has noted it
        // and the whole record will be rejected.
        if (!id)
            return std::nullopt;
        return validateSpecialSoundID(id, special.typewriter);
    }
    const std::optional<QString> packWord = reader.string(special.legacyKey);
    // A missing, null or unrecognized pack word keeps the typewriter sound; comparing an empty
    // optional with a word is simply false.
    QString mapped = special.typewriter;
    if (packWord == QLatin1String("mechanical"))
        mapped = special.mechanical;
    else if (packWord == QLatin1String("soft_touch"))
        mapped = special.softTouch;
    return validateSpecialSoundID(mapped, std::nullopt);
}

// Accepts 0 to 1439, the last minute before midnight. 1440 gives none, so the caller's default
// applies.
std::optional<qint64> minuteOfDay(std::optional<qint64> minutes)
{
    if (minutes && *minutes >= 0 && *minutes <= 1439)
        return minutes;
    return std::nullopt;
}

} // namespace

// The text is assembled by hand because QJsonObject would sort the keys; this keeps them in the
// order of the record's fields. Gives none when the volume is infinite or NaN.
std::optional<QByteArray> encode(const AppSettings &settings)
{
    // JSON has no form for these.
    if (!std::isfinite(settings.masterVolume))
        return std::nullopt;

    QByteArray json = QByteArrayLiteral("{");
    const auto field = [&json](const char *key, const QByteArray &value) {
        // A size above 1 means something follows the opening brace, so each field but the first
        // gets a comma before it.
        if (json.size() > 1)
            json += ',';
        json += '"';
        json += key;
        json += "\":";
        json += value;
    };
    field("isSoundEnabled", jsonBoolean(settings.isSoundEnabled));
    // The shortest form that reads back as the same double: 0.4 is written as 0.4, without
    // trailing digits.
    field("masterVolume", QByteArray::number(settings.masterVolume, 'g', QLocale::FloatingPointShortest));
    field("selectedSoundID", jsonString(settings.selectedSoundID));
    field("spaceSpecialSoundID", jsonOptionalString(settings.spaceSpecialSoundID));
    field("returnSpecialSoundID", jsonOptionalString(settings.returnSpecialSoundID));
    field("deleteSpecialSoundID", jsonOptionalString(settings.deleteSpecialSoundID));
    field("launchAtLogin", jsonBoolean(settings.launchAtLogin));
    field("runInBackground", jsonBoolean(settings.runInBackground));
    field("preferredAppearance", jsonString(rawValue(settings.preferredAppearance)));
    field("isDoNotDisturbEnabled", jsonBoolean(settings.isDoNotDisturbEnabled));
    field("doNotDisturbStartMinutes", QByteArray::number(settings.doNotDisturbStartMinutes));
    field("doNotDisturbEndMinutes", QByteArray::number(settings.doNotDisturbEndMinutes));
    field("hasShownInitialPermissionPrompt", jsonBoolean(settings.hasShownInitialPermissionPrompt));
    field("preferredLanguage", jsonString(rawValue(settings.preferredLanguage)));
    json += '}';
    return json;
}

// Gives none for malformed JSON, a top level that is not an object, a value of the wrong type
// under a key that is read, or an unknown appearance or language word. Other gaps are filled, so
// an empty object decodes successfully.
std::optional<AppSettings> decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;

    RecordReader reader(document.object());
    AppSettings settings;

    settings.isSoundEnabled = reader.boolean(QStringLiteral("isSoundEnabled")).value_or(true);
    settings.masterVolume = reader.number(QStringLiteral("masterVolume")).value_or(0.4);

    if (reader.contains(QStringLiteral("selectedSoundID"))) {
        const std::optional<QString> id = reader.string(QStringLiteral("selectedSoundID"));
        // An id the library does not know becomes system_key, and so does a stored null, without
        // consulting the older pack key.
        settings.selectedSoundID = id && AppSoundLibrary::option(*id) ? *id : QStringLiteral("system_key");
    } else {
        settings.selectedSoundID =
            AppSoundLibrary::migrateDefaultSoundID(reader.string(QStringLiteral("selectedSoundPackID")));
    }

    // The braces follow SpecialKey's field order: current key, older key, then the mechanical,
    // typewriter and soft-touch sounds. All five are strings, so a swap would still compile.
    settings.spaceSpecialSoundID = decodeSpecialSoundID(
        reader, {QStringLiteral("spaceSpecialSoundID"), QStringLiteral("spaceSoundPackID"),
                 QStringLiteral("mechanical_space"), QStringLiteral("typewriter_space"),
                 QStringLiteral("soft_touch_space")});
    // The mechanical pack never had a Return sound of its own.
    settings.returnSpecialSoundID = decodeSpecialSoundID(
        reader, {QStringLiteral("returnSpecialSoundID"), QStringLiteral("returnSoundPackID"),
                 QStringLiteral("typewriter_return"), QStringLiteral("typewriter_return"),
                 QStringLiteral("soft_touch_return")});
    settings.deleteSpecialSoundID = decodeSpecialSoundID(
        reader, {QStringLiteral("deleteSpecialSoundID"), QStringLiteral("deleteSoundPackID"),
                 QStringLiteral("mechanical_delete"), QStringLiteral("typewriter_delete"),
                 QStringLiteral("soft_touch_delete")});

    settings.launchAtLogin = reader.boolean(QStringLiteral("launchAtLogin")).value_or(true);
    settings.runInBackground = reader.boolean(QStringLiteral("runInBackground")).value_or(true);

    if (const std::optional<QString> appearance = reader.string(QStringLiteral("preferredAppearance"))) {
        const std::optional<AppAppearance> parsed = appAppearance(*appearance);
        // An unknown word rejects the record at once, unlike an unknown sound id, which is
        // replaced.
        if (!parsed)
            return std::nullopt;
        settings.preferredAppearance = *parsed;
    } else {
        // The older switch only ever forced dark; off meant following the system.
        const bool wasDark = reader.boolean(QStringLiteral("isDarkModeEnabled")).value_or(false);
        settings.preferredAppearance = wasDark ? AppAppearance::dark : AppAppearance::system;
    }

    settings.isDoNotDisturbEnabled = reader.boolean(QStringLiteral("isDoNotDisturbEnabled")).value_or(false);
    // Out-of-range minutes such as 1500 fall back to the default, but a fraction or a non-number
    // marks the record as failed.
    settings.doNotDisturbStartMinutes =
        minuteOfDay(reader.integer(QStringLiteral("doNotDisturbStartMinutes"))).value_or(1320);
    settings.doNotDisturbEndMinutes =
        minuteOfDay(reader.integer(QStringLiteral("doNotDisturbEndMinutes"))).value_or(480);

    // A record stored before this key existed comes from a user who has been through the first run.
    settings.hasShownInitialPermissionPrompt =
        reader.boolean(QStringLiteral("hasShownInitialPermissionPrompt")).value_or(true);

    if (const std::optional<QString> language = reader.string(QStringLiteral("preferredLanguage"))) {
        const std::optional<AppLanguage> parsed = appLanguage(*language);
        if (!parsed)
            return std::nullopt;
        settings.preferredLanguage = *parsed;
    } else {
        // Reached for a missing or null key, so the language follows the system at the moment of
        // decoding.
        settings.preferredLanguage = systemDefaultAppLanguage();
    }

    // Must come after the last read: a getter that met a wrong type returned none, and the
    // defaults above have covered it up by now.
    if (reader.failed)
        return std::nullopt;
    return settings;
}

} // namespace AppSettingsJSON
