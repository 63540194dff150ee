/*
 * Keeps the built-in sounds as lists that are built on first call and then handed out by
 * reference. Two hand-written tables are the only source: the combined list and the special-only
 * list are copied from them once, so a new sound belongs in a table and nowhere else. Lookup by id
 * scans the combined list, and the migration function turns an older pack id into an id found in
 * those tables.
 */
#include "Core/Models/AppSoundLibrary.h"

namespace AppSoundLibrary {

// Each row fills a SoundOption by position: id, file base name, extension, kind, English name,
// Chinese name. Five of the six are strings, so two swapped ones still compile.
const QList<SoundOption> &systemOptions()
{
    // A local static is initialised once, even when threads race to the first call, and lives
    // until the program ends. That keeps the returned reference valid for callers that hold on to
    // it.
    static const QList<SoundOption> options{
        {QStringLiteral("system_key"), QStringLiteral("Key"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Key"), QStringLiteral("按键")},
        {QStringLiteral("system_balloon"), QStringLiteral("Balloon"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Balloon"), QStringLiteral("气球")},
        {QStringLiteral("system_car_horn"), QStringLiteral("CarHorn"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Car Horn"), QStringLiteral("汽车喇叭")},
        {QStringLiteral("system_coin_collecting"), QStringLiteral("Coin Collecting"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Coin Collecting"), QStringLiteral("金币收集")},
        {QStringLiteral("system_dog_barking"), QStringLiteral("Dog Barking"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Dog Barking"), QStringLiteral("狗叫")},
        {QStringLiteral("system_donkey"), QStringLiteral("Donkey"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Donkey"), QStringLiteral("驴叫")},
        {QStringLiteral("system_glass"), QStringLiteral("Glass"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Glass"), QStringLiteral("玻璃")},
        {QStringLiteral("system_phone_dial"), QStringLiteral("Phone Dial"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Phone Dial"), QStringLiteral("拨号")},
        {QStringLiteral("system_party_horn"), QStringLiteral("Party Horn"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Party Horn"), QStringLiteral("派对喇叭")},
        {QStringLiteral("system_punch"), QStringLiteral("Punch"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Punch"), QStringLiteral("出拳")},
        {QStringLiteral("system_rubber_toy"), QStringLiteral("Rubber Toy"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Rubber Toy"), QStringLiteral("橡胶玩具")},
        {QStringLiteral("system_sneeze"), QStringLiteral("Sneeze"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Sneeze"), QStringLiteral("打喷嚏")},
        {QStringLiteral("system_rubber_chicken"), QStringLiteral("Rubber Chicken"), QStringLiteral("mp3"), SoundOptionKind::general,
         QStringLiteral("Rubber Chicken"), QStringLiteral("橡胶鸡")},
    };
    return options;
}

// Ids and file base names differ here: "mechanical_space" has the file base name
// "mechanical_key_space". A file has to be found through fileBaseName and fileExtension, not
// through the id.
const QList<SoundOption> &packDerivedOptions()
{
    // The kind column decides which rows specialOptions() picks up: the first two rows are
    // general, the other eight special.
    static const QList<SoundOption> options{
        {QStringLiteral("mechanical_default"), QStringLiteral("mechanical_key_default"), QStringLiteral("aiff"), SoundOptionKind::general,
         QStringLiteral("Mechanical Default"), QStringLiteral("机械默认")},
        {QStringLiteral("typewriter_default"), QStringLiteral("typewriter_key_default"), QStringLiteral("aiff"), SoundOptionKind::general,
         QStringLiteral("Typewriter Default"), QStringLiteral("打字机默认")},
        {QStringLiteral("mechanical_space"), QStringLiteral("mechanical_key_space"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Mechanical Space"), QStringLiteral("机械空格")},
        {QStringLiteral("mechanical_delete"), QStringLiteral("mechanical_key_delete"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Mechanical Delete"), QStringLiteral("机械删除")},
        {QStringLiteral("typewriter_space"), QStringLiteral("typewriter_key_space"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Typewriter Space"), QStringLiteral("打字机空格")},
        {QStringLiteral("typewriter_return"), QStringLiteral("typewriter_key_return"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Typewriter Return"), QStringLiteral("打字机回车")},
        {QStringLiteral("typewriter_delete"), QStringLiteral("typewriter_key_delete"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Typewriter Delete"), QStringLiteral("打字机删除")},
        {QStringLiteral("soft_touch_space"), QStringLiteral("soft_touch_key_space"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Soft Touch Space"), QStringLiteral("轻触空格")},
        {QStringLiteral("soft_touch_return"), QStringLiteral("soft_touch_key_return"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Soft Touch Return"), QStringLiteral("轻触回车")},
        {QStringLiteral("soft_touch_delete"), QStringLiteral("soft_touch_key_delete"), QStringLiteral("aiff"), SoundOptionKind::special,
         QStringLiteral("Soft Touch Delete"), QStringLiteral("轻触删除")},
    };
    return options;
}

const QList<SoundOption> &allOptions()
{
    // Calling both functions in the initialiser makes sure their tables exist before they are
    // joined. The order is kept, so the 13 system sounds come first and the 10 pack-derived ones
    // after them, 23 in all.
    static const QList<SoundOption> options = systemOptions() + packDerivedOptions();
    return options;
}

const QList<SoundOption> &specialOptions()
{
    // The lambda runs once, during the static's initialisation, which lets the finished list be
    // const.
    static const QList<SoundOption> options = [] {
        QList<SoundOption> special;
        // Only the pack-derived table is scanned. A row marked special in systemOptions() would
        // show up in allOptions() but not here.
        for (const SoundOption &option : packDerivedOptions()) {
            if (option.kind == SoundOptionKind::special)
                special.append(option);
        }
        return special;
    }();
    return options;
}

// Compares ids exactly, including case, and returns a copy of the first match. An unknown id gives
// nullopt, so callers must check before use. Ids must stay unique across both tables, since a
// later duplicate could not be reached.
std::optional<SoundOption> option(QStringView id)
{
    for (const SoundOption &option : allOptions()) {
        if (option.id == id)
            return option;
    }
    return std::nullopt;
}

QString migrateDefaultSoundID(const std::optional<QString> &from)
{
    // An empty optional compares unequal to any string, so a missing value passes both tests
    // without being dereferenced.
    if (from == QLatin1String("mechanical"))
        return QStringLiteral("mechanical_default");
    if (from == QLatin1String("typewriter"))
        return QStringLiteral("typewriter_default");
    // Everything else ends here, both a missing value and an unknown id. "typewriter" becomes
    // "typewriter_default", while "soft_touch" becomes "system_key".
    return QStringLiteral("system_key");
}

} // namespace AppSoundLibrary
