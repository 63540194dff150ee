#include "Core/Models/AppSoundLibrary.h"
#include "Core/Models/KeyPressCategory.h"

#include <QSet>
#include <QTest>

class SoundCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void catalogueShape()
    {
        const auto &all = AppSoundLibrary::allOptions();
        QCOMPARE(all.size(), 23);
        QCOMPARE(all.first().id, u"system_key");
        QCOMPARE(all.last().id, u"soft_touch_delete");
        QCOMPARE(AppSoundLibrary::systemOptions().size(), 13);
        QCOMPARE(AppSoundLibrary::packDerivedOptions().size(), 10);

        QSet<QString> ids;
        for (const SoundOption &option : all)
            ids.insert(option.id);
        QCOMPARE(ids.size(), 23);

        for (const SoundOption &option : AppSoundLibrary::systemOptions()) {
            QCOMPARE(option.fileExtension, u"mp3");
            QCOMPARE(option.kind, SoundOptionKind::general);
        }
        for (const SoundOption &option : AppSoundLibrary::packDerivedOptions())
            QCOMPARE(option.fileExtension, u"aiff");

        QCOMPARE(AppSoundLibrary::option(u"system_car_horn")->fileBaseName, u"CarHorn");
        QCOMPARE(AppSoundLibrary::option(u"system_coin_collecting")->fileBaseName, u"Coin Collecting");
        QCOMPARE(AppSoundLibrary::option(u"typewriter_return")->nameZH, u"打字机回车");
    }

    void specialOptionsInOrder()
    {
        QStringList ids;
        for (const SoundOption &option : AppSoundLibrary::specialOptions()) {
            QCOMPARE(option.kind, SoundOptionKind::special);
            ids << option.id;
        }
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
        QTest::newRow("missing mechanical return") << "mechanical_return" << false;
    }
    void optionLookup()
    {
        QFETCH(QString, id);
        QFETCH(bool, found);
        const auto option = AppSoundLibrary::option(id);
        QCOMPARE(option.has_value(), found);
        if (found)
            QCOMPARE(option->id, id);
    }

    void migration_data()
    {
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mechanical") << QVariant("mechanical") << "mechanical_default";
        QTest::newRow("typewriter") << QVariant("typewriter") << "typewriter_default";
        QTest::newRow("soft touch has no default") << QVariant("soft_touch") << "system_key";
        QTest::newRow("case-sensitive") << QVariant("Mechanical") << "system_key";
        QTest::newRow("empty") << QVariant("") << "system_key";
        QTest::newRow("none") << QVariant() << "system_key";
    }
    void migration()
    {
        QFETCH(QVariant, from);
        QFETCH(QString, expected);
        const std::optional<QString> legacy = from.isValid() ? std::optional(from.toString()) : std::nullopt;
        QCOMPARE(AppSoundLibrary::migrateDefaultSoundID(legacy), expected);
    }

    void keyPressCategoryRawValues()
    {
        QCOMPARE(keyPressCategory(u"key_space"), KeyPressCategory::spaceKey);
        QCOMPARE(keyPressCategory(u"key_default"), KeyPressCategory::defaultKey);
        QCOMPARE(keyPressCategory(u"space"), std::nullopt);
        QCOMPARE(keyPressCategory(u"KEY_SPACE"), std::nullopt);
        for (KeyPressCategory category : allKeyPressCategories)
            QCOMPARE(keyPressCategory(rawValue(category)), category);
    }
};

QTEST_GUILESS_MAIN(SoundCatalogueTest)
#include "tst_SoundCatalogue.moc"
