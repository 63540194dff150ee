/*
 * Pins the sound catalogue behind AppSoundLibrary, and the string form of KeyPressCategory, to
 * literal values written out here. One test checks counts and both ends of the list, a data-driven
 * one compares each position field by field, and the rest cover the special subset, lookup by id,
 * migration of old default names and the category strings. Qt Test calls a function ending in
 * _data first, then the test of the same name once for each row it added. The tests share no
 * state, so each can run alone or in another order.
 */
#include "Core/Models/AppSoundLibrary.h"
#include "Core/Models/KeyPressCategory.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test stores row values by meta type; this declares SoundOption as one, for the "expected"
// column and the QFETCH that reads it back.
Q_DECLARE_METATYPE(SoundOption)

class SoundCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void catalogueShape()
    {
        // The size is compared first because a failed QCOMPARE leaves the function, so first() and
        // last() are not reached on an empty list. The two groups must add up to the whole: 13 +
        // 10 = 23.
        const auto &all = AppSoundLibrary::allOptions();
        QCOMPARE(all.size(), 23);
        QCOMPARE(all.first().id, u"system_key");
        QCOMPARE(all.last().id, u"soft_touch_delete");
        QCOMPARE(AppSoundLibrary::systemOptions().size(), 13);
        QCOMPARE(AppSoundLibrary::packDerivedOptions().size(), 10);

        // A set drops duplicates, so 23 ids left from 23 entries means that no id occurs twice.
        QSet<QString> ids;
        for (const SoundOption &option : all)
            ids.insert(option.id);
        QCOMPARE(ids.size(), 23);

        // Only the system group has a single kind. The pack-derived one mixes 2 general and 8
        // special sounds, so the loop after this checks just its extension.
        for (const SoundOption &option : AppSoundLibrary::systemOptions()) {
            QCOMPARE(option.fileExtension, u"mp3");
            QCOMPARE(option.kind, SoundOptionKind::general);
        }
        for (const SoundOption &option : AppSoundLibrary::packDerivedOptions())
            QCOMPARE(option.fileExtension, u"aiff");

    }

    // Every entry and every field, in catalogue order: the sound tool names its files
    // after this catalogue, so a wrong name here would pass everywhere else.
    void everyEntry_data()
    {
        // The index is the zero-based position in allOptions(), which makes the order part of what
        // is tested.
        QTest::addColumn<int>("index");
        QTest::addColumn<SoundOption>("expected");
        // The number in a row's label counts from one and the index from zero: "1 system_key"
        // checks position 0. Adding or moving an entry means renumbering the rows after it and
        // changing the counts of 23.
        QTest::addRow("%d system_key", 1) << 0 << SoundOption{u"system_key"_s, u"Key"_s, u"mp3"_s, SoundOptionKind::general, u"Key"_s, u"按键"_s};
        QTest::addRow("%d system_balloon", 2) << 1 << SoundOption{u"system_balloon"_s, u"Balloon"_s, u"mp3"_s, SoundOptionKind::general, u"Balloon"_s, u"气球"_s};
        // The file name and the English name may differ, here "CarHorn" and "Car Horn", so neither
        // can be derived from the other.
        QTest::addRow("%d system_car_horn", 3) << 2 << SoundOption{u"system_car_horn"_s, u"CarHorn"_s, u"mp3"_s, SoundOptionKind::general, u"Car Horn"_s, u"汽车喇叭"_s};
        QTest::addRow("%d system_coin_collecting", 4) << 3 << SoundOption{u"system_coin_collecting"_s, u"Coin Collecting"_s, u"mp3"_s, SoundOptionKind::general, u"Coin Collecting"_s, u"金币收集"_s};
        QTest::addRow("%d system_dog_barking", 5) << 4 << SoundOption{u"system_dog_barking"_s, u"Dog Barking"_s, u"mp3"_s, SoundOptionKind::general, u"Dog Barking"_s, u"狗叫"_s};
        QTest::addRow("%d system_donkey", 6) << 5 << SoundOption{u"system_donkey"_s, u"Donkey"_s, u"mp3"_s, SoundOptionKind::general, u"Donkey"_s, u"驴叫"_s};
        QTest::addRow("%d system_glass", 7) << 6 << SoundOption{u"system_glass"_s, u"Glass"_s, u"mp3"_s, SoundOptionKind::general, u"Glass"_s, u"玻璃"_s};
        QTest::addRow("%d system_phone_dial", 8) << 7 << SoundOption{u"system_phone_dial"_s, u"Phone Dial"_s, u"mp3"_s, SoundOptionKind::general, u"Phone Dial"_s, u"拨号"_s};
        QTest::addRow("%d system_party_horn", 9) << 8 << SoundOption{u"system_party_horn"_s, u"Party Horn"_s, u"mp3"_s, SoundOptionKind::general, u"Party Horn"_s, u"派对喇叭"_s};
        QTest::addRow("%d system_punch", 10) << 9 << SoundOption{u"system_punch"_s, u"Punch"_s, u"mp3"_s, SoundOptionKind::general, u"Punch"_s, u"出拳"_s};
        QTest::addRow("%d system_rubber_toy", 11) << 10 << SoundOption{u"system_rubber_toy"_s, u"Rubber Toy"_s, u"mp3"_s, SoundOptionKind::general, u"Rubber Toy"_s, u"橡胶玩具"_s};
        QTest::addRow("%d system_sneeze", 12) << 11 << SoundOption{u"system_sneeze"_s, u"Sneeze"_s, u"mp3"_s, SoundOptionKind::general, u"Sneeze"_s, u"打喷嚏"_s};
        QTest::addRow("%d system_rubber_chicken", 13) << 12 << SoundOption{u"system_rubber_chicken"_s, u"Rubber Chicken"_s, u"mp3"_s, SoundOptionKind::general, u"Rubber Chicken"_s, u"橡胶鸡"_s};
        // From here on the files are aiff and their base names differ from the ids:
        // mechanical_default is stored as mechanical_key_default.
        QTest::addRow("%d mechanical_default", 14) << 13 << SoundOption{u"mechanical_default"_s, u"mechanical_key_default"_s, u"aiff"_s, SoundOptionKind::general, u"Mechanical Default"_s, u"机械默认"_s};
        QTest::addRow("%d typewriter_default", 15) << 14 << SoundOption{u"typewriter_default"_s, u"typewriter_key_default"_s, u"aiff"_s, SoundOptionKind::general, u"Typewriter Default"_s, u"打字机默认"_s};
        // The special sounds begin here, at position 15, and run to the end of the catalogue.
        QTest::addRow("%d mechanical_space", 16) << 15 << SoundOption{u"mechanical_space"_s, u"mechanical_key_space"_s, u"aiff"_s, SoundOptionKind::special, u"Mechanical Space"_s, u"机械空格"_s};
        QTest::addRow("%d mechanical_delete", 17) << 16 << SoundOption{u"mechanical_delete"_s, u"mechanical_key_delete"_s, u"aiff"_s, SoundOptionKind::special, u"Mechanical Delete"_s, u"机械删除"_s};
        QTest::addRow("%d typewriter_space", 18) << 17 << SoundOption{u"typewriter_space"_s, u"typewriter_key_space"_s, u"aiff"_s, SoundOptionKind::special, u"Typewriter Space"_s, u"打字机空格"_s};
        QTest::addRow("%d typewriter_return", 19) << 18 << SoundOption{u"typewriter_return"_s, u"typewriter_key_return"_s, u"aiff"_s, SoundOptionKind::special, u"Typewriter Return"_s, u"打字机回车"_s};
        QTest::addRow("%d typewriter_delete", 20) << 19 << SoundOption{u"typewriter_delete"_s, u"typewriter_key_delete"_s, u"aiff"_s, SoundOptionKind::special, u"Typewriter Delete"_s, u"打字机删除"_s};
        QTest::addRow("%d soft_touch_space", 21) << 20 << SoundOption{u"soft_touch_space"_s, u"soft_touch_key_space"_s, u"aiff"_s, SoundOptionKind::special, u"Soft Touch Space"_s, u"轻触空格"_s};
        QTest::addRow("%d soft_touch_return", 22) << 21 << SoundOption{u"soft_touch_return"_s, u"soft_touch_key_return"_s, u"aiff"_s, SoundOptionKind::special, u"Soft Touch Return"_s, u"轻触回车"_s};
        QTest::addRow("%d soft_touch_delete", 23) << 22 << SoundOption{u"soft_touch_delete"_s, u"soft_touch_key_delete"_s, u"aiff"_s, SoundOptionKind::special, u"Soft Touch Delete"_s, u"轻触删除"_s};
    }
    void everyEntry()
    {
        QFETCH(int, index);
        QFETCH(SoundOption, expected);
        // Checked again for each row, so that at() is not called with an index past the end of a
        // shortened catalogue.
        QCOMPARE(AppSoundLibrary::allOptions().size(), 23);
        const SoundOption &option = AppSoundLibrary::allOptions().at(index);
        // Comparing field by field makes a failure point at the field that differs.
        QCOMPARE(option.id, expected.id);
        QCOMPARE(option.fileBaseName, expected.fileBaseName);
        QCOMPARE(option.fileExtension, expected.fileExtension);
        QCOMPARE(option.kind, expected.kind);
        QCOMPARE(option.nameEN, expected.nameEN);
        QCOMPARE(option.nameZH, expected.nameZH);
        // The lookup by id must lead to the same entry as the position does. An empty optional
        // equals no value, so an id that isn't found fails here too.
        QCOMPARE(AppSoundLibrary::option(expected.id), expected);
    }

    void specialOptionsInOrder()
    {
        QStringList ids;
        for (const SoundOption &option : AppSoundLibrary::specialOptions()) {
            QCOMPARE(option.kind, SoundOptionKind::special);
            ids << option.id;
        }
        // Comparing the whole list catches a missing, added or moved id; the order is that of
        // catalogue positions 15 to 22.
        QCOMPARE(ids, QStringList({"mechanical_space", "mechanical_delete", "typewriter_space", "typewriter_return",
                                   "typewriter_delete", "soft_touch_space", "soft_touch_return",
                                   "soft_touch_delete"}));
    }

    void optionLookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "system_key" << true;
        QTest::newRow("any catalogue id") << "soft_touch_delete" << true;
        QTest::newRow("other letter case") << "System_Key" << false;
        QTest::newRow("empty") << "" << false;
        // The typewriter and soft touch packs have a return sound, the mechanical one has none, so
        // this plausible id must not be found.
        QTest::newRow("missing mechanical return") << "mechanical_return" << false;
    }
    void optionLookup()
    {
        QFETCH(QString, id);
        QFETCH(bool, found);
        const auto option = AppSoundLibrary::option(id);
        // Settles whether there is a value before the line below dereferences it.
        QCOMPARE(option.has_value(), found);
        if (found)
            QCOMPARE(option->id, id);
    }

    void migration_data()
    {
        // A QVariant column lets a row say "no value at all": QVariant() is invalid, while
        // QVariant("") is a valid, empty string.
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mechanical") << QVariant("mechanical") << "mechanical_default";
        QTest::newRow("typewriter") << QVariant("typewriter") << "typewriter_default";
        // The catalogue holds no soft_touch_default, so this pack falls back to system_key, as
        // unknown, empty and absent names do.
        QTest::newRow("soft touch has no default") << QVariant("soft_touch") << "system_key";
        QTest::newRow("case-sensitive") << QVariant("Mechanical") << "system_key";
        QTest::newRow("empty") << QVariant("") << "system_key";
        QTest::newRow("none") << QVariant() << "system_key";
    }
    void migration()
    {
        QFETCH(QVariant, from);
        QFETCH(QString, expected);
        // Keeps the "empty" and "none" rows apart: the first arrives as an empty string, the
        // second as nullopt.
        const std::optional<QString> legacy = from.isValid() ? std::optional(from.toString()) : std::nullopt;
        QCOMPARE(AppSoundLibrary::migrateDefaultSoundID(legacy), expected);
    }

    void keyPressCategoryRawValues()
    {
        // The match is exact: the "key_" prefix is required and upper case is refused.
        QCOMPARE(keyPressCategory(u"key_space"), KeyPressCategory::spaceKey);
        QCOMPARE(keyPressCategory(u"key_default"), KeyPressCategory::defaultKey);
        QCOMPARE(keyPressCategory(u"space"), std::nullopt);
        QCOMPARE(keyPressCategory(u"KEY_SPACE"), std::nullopt);
        // The round trip through rawValue() also covers categories that have no literal above.
        for (KeyPressCategory category : allKeyPressCategories)
            QCOMPARE(keyPressCategory(rawValue(category)), category);
    }
};

QTEST_GUILESS_MAIN(SoundCatalogueTest)
#include "tst_SoundCatalogue.moc"
