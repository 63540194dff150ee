/*
 * Exercises the sound studio presenter: its day header, texts, grid measures, sound tiles, special
 * key accordion, tabs and volume. Each test builds a rig with a view model, a clock, recorded
 * saves and recorded plays, and a presenter on the rig's context. Choices go through the presenter
 * into the view model's settings, and the tests then read back settings, saves, plays and the
 * presenter's lists. The open accordion item and the selected tab live in the presenter alone, so
 * a new presenter starts with its defaults.
 */
#include "ViewRig.h"
#include "Core/Models/AppSoundLibrary.h"
#include "UI/Home/SoundConfigTabItem.h"
#include "UI/Home/SoundStudioPresenter.h"
#include "UI/Home/SoundTileItem.h"
#include "UI/Home/SpecialKeyAccordionItem.h"
#include "UI/Shared/Icons/IconRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The values are positions in specialKeyItems and also index the category array further down.
// Loops run from spaceItem to deleteItem, so the order must match the presenter's.
enum SpecialKeyItemIndex { spaceItem, returnItem, deleteItem };
constexpr int followDefaultTile = 0;

// QVariant::value gives a default-constructed item when the variant holds some other type, so a
// wrong type in the list shows up as wrong titles or flags.
QList<SoundTileItem> tiles(const QVariantList &values)
{
    QList<SoundTileItem> result;
    for (const QVariant &value : values)
        result.append(value.value<SoundTileItem>());
    return result;
}

// Returns a list and not a single title, so that no selected tile and two selected tiles both fail
// a comparison.
QStringList selectedTitles(const QVariantList &values)
{
    QStringList titles;
    for (const SoundTileItem &tile : tiles(values))
        if (tile.isSelected)
            titles.append(tile.title);
    return titles;
}

// Asks the presenter again on each call, so the result reflects the state at that moment. The
// index must be within the list.
SpecialKeyAccordionItem specialKeyItem(const SoundStudioPresenter &presenter, int index)
{
    return presenter.specialKeyItems().at(index).value<SpecialKeyAccordionItem>();
}

// The tile of the special-key rows that names this sound: "Follow default" is 0.
int specialTileIndex(const QString &soundID)
{
    // The options do not contain the "Follow default" tile, so the first option is tile 1. An
    // unknown id ends the run through qFatal, which does not return.
    const QList<SoundOption> options = AppSoundLibrary::specialOptions();
    for (int i = 0; i < options.size(); ++i)
        if (options[i].id == soundID)
            return i + 1;
    qFatal("no special sound %s", qPrintable(soundID));
}

int keySoundTileIndex(const QString &soundID)
{
    // This grid has no extra first tile, so the position among the options is the tile index
    // itself.
    const QList<SoundOption> options = AppSoundLibrary::allOptions();
    for (int i = 0; i < options.size(); ++i)
        if (options[i].id == soundID)
            return i;
    qFatal("no sound %s", qPrintable(soundID));
}

} // namespace

class SoundStudioPresenterTest : public QObject {
    Q_OBJECT

    static void change(ViewRig &rig, const std::function<void(AppSettings &)> &edit)
    {
        // However many fields the edit touches, the view model receives them in one write.
        AppSettings settings = rig.rig().viewModel->settings();
        edit(settings);
        rig.rig().viewModel->setSettings(settings);
    }

private slots:
    void dayHeaderNamesTheDayInTheLanguage_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("header");
        QTest::newRow("English") << QDate(2024, 1, 1) << AppLanguage::english << u"Monday 1 Jan"_qs;
        QTest::newRow("Chinese") << QDate(2024, 1, 1) << AppLanguage::chineseSimplified << u"星期一 1月1日"_qs;
        QTest::newRow("English, two digits") << QDate(2026, 12, 17) << AppLanguage::english << u"Thursday 17 Dec"_qs;
        QTest::newRow("Chinese, two digits") << QDate(2026, 12, 17) << AppLanguage::chineseSimplified
                                             << u"星期四 12月17日"_qs;
    }

    void dayHeaderNamesTheDayInTheLanguage()
    {
        QFETCH(QDate, date);
        QFETCH(AppLanguage, language);
        ViewRig rig;
        // One minute before midnight in UTC, where a conversion to a zone further east would
        // already name the next day.
        rig.rig().clock.current = QDateTime(date, QTime(23, 59), Qt::UTC);
        change(rig, [&](AppSettings &s) { s.preferredLanguage = language; });
        SoundStudioPresenter presenter(&rig.context());
        QTEST(presenter.dayHeader(), "header");
    }

    void textsFollowTheLanguage()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        // Reads the tabs afresh on each call, so the same lambda serves before and after the
        // language change.
        auto tabTitles = [&] {
            QStringList titles;
            for (const QVariant &tab : presenter.tabs())
                titles.append(tab.value<SoundConfigTabItem>().title);
            return titles;
        };
        QCOMPARE(presenter.currentSoundPackTitle(), u"Current Sound"_qs);
        QCOMPARE(tabTitles(), QStringList({u"Key Sounds"_qs, u"Special Key Sounds"_qs}));
        QCOMPARE(tiles(presenter.keySoundTiles()).at(3).title, u"Coin Collecting"_qs);
        QCOMPARE(specialKeyItem(presenter, returnItem).title, u"Return key sound"_qs);
        QCOMPARE(tiles(specialKeyItem(presenter, returnItem).tiles).first().title, u"Follow default"_qs);

        // Created after the first readings, so it counts the signals of the language change alone:
        // one in all, not one for each text.
        QSignalSpy changes(&presenter, &Presenter::changed);
        change(rig, [](AppSettings &s) { s.preferredLanguage = AppLanguage::chineseSimplified; });
        QCOMPARE(changes.size(), 1);
        QCOMPARE(presenter.currentSoundPackTitle(), u"当前音效"_qs);
        QCOMPARE(tabTitles(), QStringList({u"按键音效"_qs, u"特殊按键音效"_qs}));
        QCOMPARE(presenter.volumeTitle(), u"音量"_qs);
        QCOMPARE(presenter.selectedSoundName(), u"按键"_qs);
        QCOMPARE(tiles(presenter.keySoundTiles()).at(3).title, u"金币收集"_qs);
        QCOMPARE(specialKeyItem(presenter, returnItem).title, u"回车键音效"_qs);
        // The key still has its typewriter sound; what changes is the name shown for it.
        QCOMPARE(specialKeyItem(presenter, returnItem).resolvedSoundName, u"打字机回车"_qs);
        QCOMPARE(tiles(specialKeyItem(presenter, returnItem).tiles).first().title, u"跟随默认"_qs);
    }

    void gridFitsColumnsOfTheMinimumWidth_data()
    {
        // The column count is (width + 8) / (minimum + 8) rounded down, and at least 1, with a
        // minimum of 132 for key sounds and 128 for special keys. At 3000 this gives 3008 / 140 =
        // 21 and 3008 / 136 = 22.
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("keySoundColumns");
        QTest::addColumn<int>("specialKeyColumns");
        // Two key-sound tiles fit from 2 × 132 + 8 = 272, two special-key ones from 264.
        QTest::newRow("nothing") << qreal(0) << 1 << 1;
        // A width that holds no full tile still gets one column, so the grid is not left without
        // any.
        QTest::newRow("below one tile") << qreal(100) << 1 << 1;
        QTest::newRow("one tile") << qreal(132) << 1 << 1;
        QTest::newRow("just below two special") << qreal(263.9) << 1 << 1;
        QTest::newRow("two special") << qreal(264) << 1 << 2;
        QTest::newRow("just below two") << qreal(271.9) << 1 << 2;
        QTest::newRow("two") << qreal(272) << 2 << 2;
        QTest::newRow("just above two") << qreal(272.1) << 2 << 2;
        // 780 / 140 and 780 / 136 both round down to 5.
        QTest::newRow("the narrowest window") << qreal(772) << 5 << 5;
        QTest::newRow("very wide") << qreal(3000) << 21 << 22;
    }

    void gridFitsColumnsOfTheMinimumWidth()
    {
        QFETCH(qreal, width);
        QFETCH(int, keySoundColumns);
        QFETCH(int, specialKeyColumns);
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        QCOMPARE(presenter.keySoundGridColumns(width), keySoundColumns);
        QCOMPARE(presenter.specialKeyGridColumns(width), specialKeyColumns);
        for (int columns : {keySoundColumns, specialKeyColumns}) {
            // At 772 with 5 columns a tile is (772 - 4 × 8) / 5 = 148 wide. In the check below 1
            // is added to both sides because qFuzzyCompare compares relatively and does not work
            // against zero, which is the sum at width 0.
            const qreal tile = presenter.gridTileWidth(width, columns);
            // Equal tiles and their gaps fill the width exactly.
            QVERIFY(qFuzzyCompare(1 + columns * tile + (columns - 1) * 8, 1 + std::max<qreal>(width, (columns - 1) * 8)));
            // A single column may be narrower than the minimum, as at width 100. 128 is the
            // smaller of the two minimums, so it holds for both grids.
            if (columns > 1)
                QVERIFY(tile >= 128);
        }
    }

    void exactlyOneKeySoundTileIsSelected()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        // Valid tile indexes therefore run from 0 to 22.
        QCOMPARE(tiles(presenter.keySoundTiles()).size(), 23);
        QCOMPARE(selectedTitles(presenter.keySoundTiles()), QStringList({u"Key"_qs}));
        QCOMPARE(presenter.selectedSoundName(), u"Key"_qs);

        // An id the catalogue lacks shows itself and selects no tile.
        change(rig, [](AppSettings &s) { s.selectedSoundID = u"retired_sound"_qs; });
        QCOMPARE(selectedTitles(presenter.keySoundTiles()), QStringList());
        QCOMPARE(presenter.selectedSoundName(), u"retired_sound"_qs);
    }

    void aKeySoundTileAssignsAtOnceThenPlaysItsSound()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        // Sound is switched off on purpose: choosing a tile must still play its sound, at the
        // master volume of 0.3.
        change(rig, [](AppSettings &s) {
            s.masterVolume = 0.3;
            s.isSoundEnabled = false;
        });
        // Runs whatever the change above may have posted, so that the later check for posted work
        // concerns the tile choices alone.
        rig.runPosted();
        QList<Play> &plays = rig.rig().audio.plays;
        // The value -1 tells a signal that did not come from one that came before anything was
        // played.
        qsizetype playsWhenAssigned = -1;
        // Notes how many sounds had been played when the settings changed. A count of 0 shows that
        // the assignment comes before the sound.
        connect(rig.rig().viewModel.get(), &AppViewModel::settingsChanged, this,
                [&] { playsWhenAssigned = plays.size(); });
        const qsizetype savesBefore = rig.rig().persistence.saved.size();

        presenter.chooseKeySound(keySoundTileIndex(u"typewriter_space"_qs));
        QCOMPARE(rig.rig().viewModel->settings().selectedSoundID, u"typewriter_space"_qs);
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 1);
        QCOMPARE(playsWhenAssigned, 0);
        QCOMPARE(plays, QList<Play>({{u"typewriter_space"_qs, 0.3}}));
        QCOMPARE(selectedTitles(presenter.keySoundTiles()), QStringList({u"Typewriter Space"_qs}));
        QCOMPARE(presenter.selectedSoundName(), u"Typewriter Space"_qs);

        // The selected tile again: saved again, played again.
        presenter.chooseKeySound(keySoundTileIndex(u"typewriter_space"_qs));
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 2);
        QCOMPARE(plays.size(), 2);
        QCOMPARE(rig.runPosted(), 0);

        // One past the last tile and one before the first: both are ignored and play nothing.
        presenter.chooseKeySound(23);
        presenter.chooseKeySound(-1);
        QCOMPARE(plays.size(), 2);

        // A preview plays the selected sound without choosing it again, so the number of saves
        // stays the same.
        presenter.previewSelectedSound();
        QCOMPARE(plays.last(), (Play{u"typewriter_space"_qs, 0.3}));
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 2);
    }

    void aSpecialKeyTileOverridesThenPlaysWhatTheKeyResolvesTo_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("tile");
        // An empty optional means that the key has no sound of its own and follows the general
        // one.
        QTest::addColumn<std::optional<QString>>("override");
        QTest::addColumn<QString>("played");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("Space follows the general sound")
            << int(spaceItem) << followDefaultTile << std::optional<QString>() << u"system_glass"_qs << u"Glass"_qs;
        // A key's choice is not limited to sounds made for it, so Delete can take a Space sound.
        QTest::newRow("Delete gets a Space sound")
            << int(deleteItem) << specialTileIndex(u"mechanical_space"_qs)
            << std::optional<QString>(u"mechanical_space"_qs) << u"mechanical_space"_qs << u"Mechanical Space"_qs;
        // This is already Return's default, yet choosing it again must save and play like a new
        // choice.
        QTest::newRow("Return keeps its own, again")
            << int(returnItem) << specialTileIndex(u"typewriter_return"_qs)
            << std::optional<QString>(u"typewriter_return"_qs) << u"typewriter_return"_qs << u"Typewriter Return"_qs;
    }

    void aSpecialKeyTileOverridesThenPlaysWhatTheKeyResolvesTo()
    {
        QFETCH(int, item);
        QFETCH(int, tile);
        QFETCH(std::optional<QString>, override);
        QFETCH(QString, played);
        QFETCH(QString, shownName);
        ViewRig rig;
        // The general sound differs from the default here, so the row that follows it can be told
        // apart from one that fell back to the default.
        change(rig, [](AppSettings &s) {
            s.selectedSoundID = u"system_glass"_qs;
            s.masterVolume = 0.7;
        });
        SoundStudioPresenter presenter(&rig.context());
        // Listed in the order of SpecialKeyItemIndex, so that item picks the matching category.
        const KeyPressCategory category = std::array{KeyPressCategory::spaceKey, KeyPressCategory::returnKey,
                                                     KeyPressCategory::deleteKey}[item];
        // Counted after the change above, which has its own save, so the one added below belongs
        // to the tile.
        const qsizetype savesBefore = rig.rig().persistence.saved.size();

        presenter.chooseSpecialKeySound(item, tile);
        QCOMPARE(rig.rig().viewModel->keySpecificOverrideSoundID(category), override);
        QCOMPARE(rig.rig().persistence.saved.size(), savesBefore + 1);
        QCOMPARE(rig.rig().audio.plays, QList<Play>({{played, 0.7}}));
        const SpecialKeyAccordionItem shown = specialKeyItem(presenter, item);
        QCOMPARE(shown.resolvedSoundName, shownName);
        const QList<SoundTileItem> row = tiles(shown.tiles);
        // The "Follow default" tile and eight special sounds.
        QCOMPARE(row.size(), 9);
        QCOMPARE(selectedTitles(shown.tiles), QStringList({row[tile].title}));
    }

    void namesFollowTheSoundEachKeyResolvesTo()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        auto names = [&] {
            QStringList shown;
            for (int i = spaceItem; i <= deleteItem; ++i)
                shown.append(specialKeyItem(presenter, i).resolvedSoundName);
            return shown;
        };
        // Each key has its own typewriter sound by default.
        QCOMPARE(names(), QStringList({u"Typewriter Space"_qs, u"Typewriter Return"_qs, u"Typewriter Delete"_qs}));
        QCOMPARE(selectedTitles(specialKeyItem(presenter, deleteItem).tiles), QStringList({u"Typewriter Delete"_qs}));

        // Without its own sound, Delete shows the general one, which is still the default named
        // Key.
        presenter.chooseSpecialKeySound(deleteItem, followDefaultTile);
        QCOMPARE(names().last(), u"Key"_qs);
        // Changing the general sound reaches Delete alone, because Space and Return still have
        // their own sounds.
        presenter.chooseKeySound(keySoundTileIndex(u"system_punch"_qs));
        QCOMPARE(names(), QStringList({u"Typewriter Space"_qs, u"Typewriter Return"_qs, u"Punch"_qs}));
    }

    void oneAccordionItemIsOpenAndAHeaderNeverCloses()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        // Returns the flags and the chevrons together, so one comparison shows that they agree.
        auto open = [&] {
            QList<bool> expanded;
            QStringList chevrons;
            for (int i = spaceItem; i <= deleteItem; ++i) {
                expanded.append(specialKeyItem(presenter, i).isExpanded);
                chevrons.append(specialKeyItem(presenter, i).chevronIconName);
            }
            return std::pair(expanded, chevrons);
        };
        const QStringList spaceOpen{u"chevron.down"_qs, u"chevron.right"_qs, u"chevron.right"_qs};
        QCOMPARE(open(), std::pair(QList<bool>({true, false, false}), spaceOpen));
        QCOMPARE(presenter.expandedSpecialKeyCategory(), KeyPressCategory::spaceKey);

        QSignalSpy changes(&presenter, &Presenter::changed);
        presenter.expandSpecialKey(returnItem);
        QCOMPARE(open().first, QList<bool>({false, true, false}));
        // Choosing the open header again leaves it open. The two calls bring two changed signals
        // in all.
        presenter.expandSpecialKey(returnItem);
        QCOMPARE(open().first, QList<bool>({false, true, false}));
        QCOMPARE(changes.size(), 2);
        // Index 3 is past deleteItem and is ignored, so Return stays open.
        presenter.expandSpecialKey(3);
        QCOMPARE(presenter.expandedSpecialKeyCategory(), KeyPressCategory::returnKey);
        // Which item is open is not part of the settings, so nothing has been saved.
        QCOMPARE(rig.rig().persistence.saved.size(), 0);

        // The next opening of the window starts again with Space.
        SoundStudioPresenter reopened(&rig.context());
        QCOMPARE(reopened.expandedSpecialKeyCategory(), KeyPressCategory::spaceKey);
    }

    void tabsSelectWithoutToggling()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        auto selected = [&] {
            QList<bool> flags;
            for (const QVariant &tab : presenter.tabs())
                flags.append(tab.value<SoundConfigTabItem>().isSelected);
            return flags;
        };
        QCOMPARE(selected(), QList<bool>({true, false}));
        QVERIFY(presenter.showsKeySounds());
        presenter.selectSoundConfigTab(1);
        QCOMPARE(selected(), QList<bool>({false, true}));
        QVERIFY(!presenter.showsKeySounds());
        // The selected tab again keeps its selection, and index 2, past the two tabs, is ignored.
        presenter.selectSoundConfigTab(1);
        presenter.selectSoundConfigTab(2);
        QCOMPARE(presenter.selectedSoundConfigTab(), SoundConfigTab::specialKeys);
        QCOMPARE(rig.rig().persistence.saved.size(), 0);
        // The tab belongs to the presenter and not to the settings, so a new one begins at the key
        // sounds.
        QCOMPARE(SoundStudioPresenter(&rig.context()).selectedSoundConfigTab(), SoundConfigTab::keySounds);
    }

    void theVolumeIsWrittenAtOnce()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        presenter.setMasterVolume(0.29);
        QCOMPARE(rig.rig().viewModel->settings().masterVolume, 0.29);
        QCOMPARE(rig.rig().persistence.saved.size(), 1);
        QCOMPARE(presenter.masterVolume(), 0.29);
        // The percentage is cut off, not rounded: 0.29 × 100 is 28.999999999999996 in a double,
        // which gives 28. The stored volume remains 0.29.
        QCOMPARE(presenter.volumePercentText(), u"28%"_qs);
        // No posted work is left, so the write was not put off to a later turn.
        QCOMPARE(rig.runPosted(), 0);
    }

    void everyIconIsInTheSet()
    {
        ViewRig rig;
        SoundStudioPresenter presenter(&rig.context());
        QStringList names;
        for (const QVariant &tab : presenter.tabs())
            names.append(tab.value<SoundConfigTabItem>().iconName);
        // Each item is opened in turn so that the chevron names of open and closed items are both
        // collected.
        for (int open = spaceItem; open <= deleteItem; ++open) {
            presenter.expandSpecialKey(open);
            for (int i = spaceItem; i <= deleteItem; ++i)
                names << specialKeyItem(presenter, i).badgeIconName << specialKeyItem(presenter, i).chevronIconName;
        }
        // The message carries the icon's name, since the line alone would not tell which one is
        // absent.
        for (const QString &name : names)
            QVERIFY2(IconRegistry::contains(name), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(SoundStudioPresenterTest)
#include "tst_SoundStudioPresenter.moc"
