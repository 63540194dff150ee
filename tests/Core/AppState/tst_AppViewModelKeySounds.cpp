/*
 * Follows a key press from the fake keyboard through the view model to the list of plays in the
 * fake audio service. A test puts a record into the fake persistence, sets clock or permission
 * where needed, and only then starts the view model, which reads the record at that point. Later
 * changes go through setSettings() or the override setter, and the fakes show what was played,
 * read ahead or saved.
 */
#include "FakeServices.h"

#include <QTest>

using Status = InputMonitoringPermissionStatus;
using OptionalID = std::optional<QString>;

// Needed so that these types can be columns of the data tables and be fetched again by QFETCH.
Q_DECLARE_METATYPE(KeyPressCategory)
Q_DECLARE_METATYPE(OptionalID)

class AppViewModelKeySoundsTest : public QObject {
    Q_OBJECT

private:
    // Gives the general sound and the three overrides four different ids, so that a played id
    // tells which field it came from. The volume also differs from the default 0.4.
    static AppSettings distinctSounds()
    {
        AppSettings settings = AppSettings::defaultSettings();
        settings.selectedSoundID = QStringLiteral("system_glass");
        settings.spaceSpecialSoundID = QStringLiteral("mechanical_space");
        settings.returnSpecialSoundID = QStringLiteral("soft_touch_return");
        settings.deleteSpecialSoundID = QStringLiteral("typewriter_delete");
        settings.masterVolume = 0.3;
        return settings;
    }

private slots:
    // Both enter keys share the return sound and both delete keys the delete sound. Any other
    // code, zero and negative ones included, gets the general sound.
    void keyCodeTable_data()
    {
        QTest::addColumn<qint64>("keyCode");
        QTest::addColumn<QString>("soundID");
        QTest::newRow("36 return") << qint64(36) << "soft_touch_return";
        QTest::newRow("76 keypad enter") << qint64(76) << "soft_touch_return";
        QTest::newRow("49 space") << qint64(49) << "mechanical_space";
        QTest::newRow("51 delete") << qint64(51) << "typewriter_delete";
        QTest::newRow("117 forward delete") << qint64(117) << "typewriter_delete";
        QTest::newRow("48 tab") << qint64(48) << "system_glass";
        QTest::newRow("0") << qint64(0) << "system_glass";
        QTest::newRow("negative") << qint64(-1) << "system_glass";
    }
    void keyCodeTable()
    {
        QFETCH(qint64, keyCode);
        QFETCH(QString, soundID);
        Rig rig;
        // Has to come before the start, because the view model takes its settings from here when
        // it is built.
        rig.persistence.stored = distinctSounds();
        rig.startListening();

        rig.keyboard.press(keyCode);

        // Comparing the whole list also shows that one press gives exactly one play.
        QCOMPARE(rig.audio.plays, QList<Play>({{soundID, 0.3}}));
    }

    // The first key after launch, or after a new sound was chosen, reads no file.
    void theRecordsSoundsAreReadAheadAtStartAndWhenChosen()
    {
        Rig rig;
        rig.persistence.stored = distinctSounds();
        rig.persistence.stored.deleteSpecialSoundID = QStringLiteral("system_glass");
        AppViewModel &viewModel = rig.start();
        // The order is general, space, return, delete. The delete sound was set to system_glass,
        // the same as the general one, so it is listed once and three ids remain.
        QCOMPARE(rig.audio.prepared, (QList<QStringList>{{"system_glass", "mechanical_space", "soft_touch_return"}}));
        QVERIFY(rig.audio.plays.isEmpty());

        AppSettings changed = viewModel.settings();
        changed.masterVolume = 0.9;
        viewModel.setSettings(changed);
        // A new volume changes no sound, so nothing is read ahead a second time.
        QCOMPARE(rig.audio.prepared.size(), 1);

        changed.returnSpecialSoundID = std::nullopt;
        changed.selectedSoundID = QStringLiteral("system_punch");
        viewModel.setSettings(changed);
        QCOMPARE(rig.audio.prepared.size(), 2);
        // The return key now follows the general sound and adds no id of its own, while
        // system_glass is still in use by the delete key. The full list is handed over again, not
        // just the new id.
        QCOMPARE(rig.audio.prepared.last(), (QStringList{"system_punch", "mechanical_space", "system_glass"}));
    }

    void specialKeyWithoutOverrideFollowsTheGeneralSound()
    {
        Rig rig;
        rig.persistence.stored = distinctSounds();
        rig.persistence.stored.returnSpecialSoundID = std::nullopt;
        AppViewModel &viewModel = rig.startListening();

        AppSettings changed = viewModel.settings();
        changed.selectedSoundID = QStringLiteral("system_punch");
        changed.masterVolume = 1.7;
        viewModel.setSettings(changed);
        // Return has no override and takes the newly chosen general sound; space keeps its own.
        // Both use the new volume, so neither sound nor volume may be fixed at the start.
        rig.keyboard.press(36);
        rig.keyboard.press(49);

        // The volume goes out unclamped; the audio service clamps it.
        QCOMPARE(rig.audio.plays, QList<Play>({{"system_punch", 1.7}, {"mechanical_space", 1.7}}));
        // The resolved id is what would be played, while the override stays empty: following the
        // general sound is not stored as a copy of its id. The default key has no override to
        // report.
        QCOMPARE(viewModel.resolvedSoundID(KeyPressCategory::returnKey), u"system_punch");
        QCOMPARE(viewModel.keySpecificOverrideSoundID(KeyPressCategory::returnKey), std::nullopt);
        QCOMPARE(viewModel.keySpecificOverrideSoundID(KeyPressCategory::defaultKey), std::nullopt);
        QCOMPARE(viewModel.effectiveSelectedSoundID(), u"system_punch");
    }

    void silentWhenSoundsOffOrQuiet()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        AppSettings quiet = viewModel.settings();
        quiet.isDoNotDisturbEnabled = true;
        quiet.doNotDisturbStartMinutes = 600;
        quiet.doNotDisturbEndMinutes = 700;
        viewModel.setSettings(quiet);

        // Minute 650 lies within 600 to 700, so the press is silent. At 700 the quiet time is
        // over, as the end minute does not belong to it.
        rig.clock.setMinutesSinceMidnight(650);
        rig.keyboard.press(0);
        QVERIFY(rig.audio.plays.isEmpty());

        // The quiet hours are tested at each press; the tap stays in place.
        rig.clock.setMinutesSinceMidnight(700);
        rig.keyboard.press(0);
        QCOMPARE(rig.audio.plays.size(), 1);
        QVERIFY(rig.keyboard.listening);

        // The tap is removed only on the next loop turn; a press in between stays silent.
        AppSettings off = viewModel.settings();
        off.isSoundEnabled = false;
        viewModel.setSettings(off);
        // There is no turn of the event loop between switching off and this press, so the handler
        // itself must check the switch. The count stays at the one play from before.
        rig.keyboard.press(0);
        QCOMPARE(rig.audio.plays.size(), 1);
    }

    void handlerOutlivedByTheTap()
    {
        Rig rig;
        rig.startListening();
        // The copy stands for a tap that still holds its handler after the view model is
        // destroyed. Calling it must neither reach the dead object nor play a sound.
        const KeyDownHandler handler = rig.keyboard.handler;
        rig.viewModel.reset();
        handler(49);
        QVERIFY(rig.audio.plays.isEmpty());
    }

    // The start minute is quiet and the end minute is not. When the start is later than the end,
    // the span runs over midnight: for 1320 to 480, minute 1439 is quiet because it is past the
    // start, and 479 because it is before the end.
    void quietHours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("across midnight, start") << true << 1320 << 480 << 1320 << true;
        QTest::newRow("across midnight, 23:59") << true << 1320 << 480 << 1439 << true;
        QTest::newRow("across midnight, midnight") << true << 1320 << 480 << 0 << true;
        QTest::newRow("across midnight, 07:59") << true << 1320 << 480 << 479 << true;
        QTest::newRow("across midnight, end") << true << 1320 << 480 << 480 << false;
        QTest::newRow("across midnight, 21:59") << true << 1320 << 480 << 1319 << false;
        QTest::newRow("daytime, start") << true << 480 << 1020 << 480 << true;
        QTest::newRow("daytime, 16:59") << true << 480 << 1020 << 1019 << true;
        QTest::newRow("daytime, end") << true << 480 << 1020 << 1020 << false;
        QTest::newRow("daytime, before") << true << 480 << 1020 << 479 << false;
        // Equal ends give an empty span and not a whole day, so no minute is quiet.
        QTest::newRow("start = end, at it") << true << 600 << 600 << 600 << false;
        QTest::newRow("start = end, elsewhere") << true << 600 << 600 << 0 << false;
        QTest::newRow("switched off") << false << 1320 << 480 << 0 << false;
    }
    void quietHours()
    {
        QFETCH(bool, enabled);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, minute);
        QFETCH(bool, quiet);
        Rig rig;
        rig.persistence.stored.isDoNotDisturbEnabled = enabled;
        rig.persistence.stored.doNotDisturbStartMinutes = start;
        rig.persistence.stored.doNotDisturbEndMinutes = end;
        AppViewModel &viewModel = rig.startListening();

        // Seconds do not count.
        const QDateTime date(QDate(2024, 3, 5), QTime(minute / 60, minute % 60, 59), Qt::UTC);
        // Minute 479 becomes 07:59:59 and must still count as 479, one second before the quiet
        // time ends.
        QCOMPARE(viewModel.isDoNotDisturbActive(date), quiet);

        // The same moment is tried again through a key press, to show that the handler goes by the
        // clock and reaches the same answer as the direct call.
        rig.clock.current = date;
        rig.keyboard.press(0);
        QCOMPARE(rig.audio.plays.size(), quiet ? 0 : 1);
    }

    void overrides_data()
    {
        QTest::addColumn<OptionalID>("given");
        QTest::addColumn<KeyPressCategory>("category");
        QTest::addColumn<OptionalID>("stored");
        // A general sound cannot be an override. It is stored as none, so the key then follows the
        // general sound chosen in the settings.
        QTest::newRow("general sound for space") << OptionalID("system_glass") << KeyPressCategory::spaceKey
                                                 << OptionalID();
        QTest::newRow("another key's sound fits") << OptionalID("soft_touch_return") << KeyPressCategory::spaceKey
                                                  << OptionalID("soft_touch_return");
        QTest::newRow("none for return") << OptionalID() << KeyPressCategory::returnKey << OptionalID();
        // Ids are compared exactly. The capitals make this one unknown, and the mere difference in
        // case is not repaired.
        QTest::newRow("unknown id for delete") << OptionalID("Mechanical_Delete") << KeyPressCategory::deleteKey
                                               << OptionalID();
        QTest::newRow("special for delete") << OptionalID("mechanical_delete") << KeyPressCategory::deleteKey
                                            << OptionalID("mechanical_delete");
    }
    void overrides()
    {
        QFETCH(OptionalID, given);
        QFETCH(KeyPressCategory, category);
        QFETCH(OptionalID, stored);
        Rig rig;
        rig.persistence.stored = distinctSounds();
        AppViewModel &viewModel = rig.start();
        AppSettings expected = viewModel.settings();
        // Only the field of the given category may change, so the saved record is compared with
        // the old one plus that single edit.
        switch (category) {
        case KeyPressCategory::spaceKey:
            expected.spaceSpecialSoundID = stored;
            break;
        case KeyPressCategory::returnKey:
            expected.returnSpecialSoundID = stored;
            break;
        case KeyPressCategory::deleteKey:
            expected.deleteSpecialSoundID = stored;
            break;
        case KeyPressCategory::defaultKey:
            break;
        }

        viewModel.setKeySpecificOverrideSoundID(given, category);

        QCOMPARE(viewModel.keySpecificOverrideSoundID(category), stored);
        // Exactly one save, holding the complete record and not just the changed override.
        QCOMPARE(rig.persistence.saved, QList<AppSettings>{expected});
    }

    void overrideOfTheSameValueIsSavedAgain()
    {
        Rig rig;
        rig.persistence.stored = distinctSounds();
        AppViewModel &viewModel = rig.start();
        // This is the id already stored for space. The setter does not compare it with the current
        // value, so one save with an unchanged record is expected.
        viewModel.setKeySpecificOverrideSoundID(QStringLiteral("mechanical_space"), KeyPressCategory::spaceKey);
        QCOMPARE(rig.persistence.saved, QList<AppSettings>{distinctSounds()});
    }

    void overrideForTheDefaultKeyChangesNothing()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        // The default key has no override field to write to, so even a valid special sound leads
        // to no save.
        viewModel.setKeySpecificOverrideSoundID(QStringLiteral("mechanical_space"), KeyPressCategory::defaultKey);
        QVERIFY(rig.persistence.saved.isEmpty());
    }

    // Each row has one condition under which a key press makes no sound. A preview is asked for by
    // the user and must be heard all the same.
    void previewsIgnoreTheSwitches_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<Status>("status");
        QTest::newRow("sounds off") << false << false << Status::granted;
        QTest::newRow("quiet hours") << true << true << Status::granted;
        QTest::newRow("no permission") << true << false << Status::denied;
    }
    void previewsIgnoreTheSwitches()
    {
        QFETCH(bool, soundOn);
        QFETCH(bool, quiet);
        QFETCH(Status, status);
        Rig rig;
        rig.persistence.stored = distinctSounds();
        rig.persistence.stored.isSoundEnabled = soundOn;
        rig.persistence.stored.isDoNotDisturbEnabled = quiet;
        // Since the end minute is not quiet, 0 to 1439 covers the day up to 23:59, the longest
        // span that starts at midnight.
        rig.persistence.stored.doNotDisturbStartMinutes = 0;
        rig.persistence.stored.doNotDisturbEndMinutes = 1439;
        rig.permission.status = status;
        AppViewModel &viewModel = rig.start();

        viewModel.previewSound(QStringLiteral("typewriter_return"));
        viewModel.previewSelectedSound();

        // The first preview plays the id it was given, the second the general sound of the record.
        // Both use the stored volume.
        QCOMPARE(rig.audio.plays, QList<Play>({{"typewriter_return", 0.3}, {"system_glass", 0.3}}));
    }
};

QTEST_GUILESS_MAIN(AppViewModelKeySoundsTest)
#include "tst_AppViewModelKeySounds.moc"
