/*
 * Builds the studio card's texts, tab bar, sound tiles and volume from the settings and the view
 * model's sound options, and carries the user's picks back. The view names a tab, key or tile only
 * by its place, so the lists shown and the methods that take an index must share one order. The
 * selected tab and the expanded key are the only state held here; the rest is read anew at each
 * call. Choosing a sound stores it first and plays it afterwards.
 */
#include "UI/Home/SoundStudioPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Home/AdaptiveGrid.h"
#include "UI/Home/SoundConfigTabItem.h"
#include "UI/Home/SoundTileItem.h"
#include "UI/Home/SpecialKeyAccordionItem.h"
#include "UI/Shared/PercentText.h"

#include <QLocale>

#include <array>

namespace {

// Shared by the column counts and the tile width, which must reckon with the same gap.
constexpr qreal gridSpacing = 8;
constexpr qreal keySoundTileMinimumWidth = 132;
constexpr qreal specialKeyTileMinimumWidth = 128;

// The titles are UTF-16 literals so that the table can be constexpr; QStrings are made from them
// when the tabs are read.
struct TabRow {
    SoundConfigTab tab;
    const char *iconName;
    const char16_t *english;
    const char16_t *chinese;
};

// The row order is the order of the tab bar, and selectSoundConfigTab() indexes the same rows.
constexpr std::array<TabRow, 2> tabRows{{
    {SoundConfigTab::keySounds, "keyboard.fill", u"Key Sounds", u"按键音效"},
    {SoundConfigTab::specialKeys, "return.left", u"Special Key Sounds", u"特殊按键音效"},
}};

struct SpecialKeyRow {
    KeyPressCategory category;
    L10nKey title;
    const char *badgeIconName;
};

// specialKeyItems() shows the rows in this order, and expandSpecialKey() and
// chooseSpecialKeySound() index them, so reordering here moves display and choice together.
constexpr std::array<SpecialKeyRow, 3> specialKeyRows{{
    {KeyPressCategory::spaceKey, L10nKey::spaceKeySound, "space"},
    {KeyPressCategory::returnKey, L10nKey::returnKeySound, "return.left"},
    {KeyPressCategory::deleteKey, L10nKey::deleteKeySound, "delete.left"},
}};

} // namespace

SoundStudioPresenter::SoundStudioPresenter(PresenterContext *context) : Presenter(context)
{
}

bool SoundStudioPresenter::isChinese() const
{
    return settings().preferredLanguage == AppLanguage::chineseSimplified;
}

QString SoundStudioPresenter::currentSoundPackTitle() const
{
    return text(L10nKey::currentSoundPack);
}

QString SoundStudioPresenter::dayHeader() const
{
    const QDate today = now().date();
    if (isChinese())
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)
            .toString(today, QStringLiteral("dddd M月d日"));
    // The C locale keeps the names English whatever the system's language: Monday 3 March reads
    // "Monday 3 Mar".
    return QLocale::c().toString(today, QStringLiteral("dddd d MMM"));
}

QVariantList SoundStudioPresenter::tabs() const
{
    QVariantList items;
    for (const TabRow &row : tabRows) {
        const SoundConfigTabItem item{QString::fromUtf16(isChinese() ? row.chinese : row.english),
                                      QString::fromLatin1(row.iconName), row.tab == m_selectedSoundConfigTab};
        items.append(QVariant::fromValue(item));
    }
    return items;
}

bool SoundStudioPresenter::showsKeySounds() const
{
    return m_selectedSoundConfigTab == SoundConfigTab::keySounds;
}

QString SoundStudioPresenter::volumeTitle() const
{
    return text(L10nKey::volume);
}

double SoundStudioPresenter::masterVolume() const
{
    return settings().masterVolume;
}

QString SoundStudioPresenter::volumePercentText() const
{
    return percentText(settings().masterVolume);
}

QString SoundStudioPresenter::soundPackTitle() const
{
    return text(L10nKey::soundPack);
}

QString SoundStudioPresenter::selectedSoundName() const
{
    return soundDisplayName(viewModel().effectiveSelectedSoundID());
}

QString SoundStudioPresenter::previewTitle() const
{
    return text(L10nKey::preview);
}

QVariantList SoundStudioPresenter::keySoundTiles() const
{
    // The effective ID, the same one selectedSoundName() uses, so the marked tile and the shown
    // name agree.
    const QString selected = viewModel().effectiveSelectedSoundID();
    QVariantList tiles;
    for (const SoundOption &option : viewModel().soundOptions())
        tiles.append(QVariant::fromValue(SoundTileItem{soundDisplayName(option.id), option.id == selected}));
    return tiles;
}

QString SoundStudioPresenter::keySpecificOverridesTitle() const
{
    return text(L10nKey::keySpecificOverrides);
}

QVariantList SoundStudioPresenter::specialKeyTiles(KeyPressCategory category) const
{
    const std::optional<QString> override = viewModel().keySpecificOverrideSoundID(category);
    // This extra tile comes first and is selected when the key has no override. It shifts the
    // special sounds by one place, which chooseSpecialKeySound() undoes.
    QVariantList tiles{QVariant::fromValue(SoundTileItem{text(L10nKey::followDefault), !override})};
    // An empty optional equals no ID, so without an override none of these tiles is selected.
    for (const SoundOption &option : viewModel().specialSoundOptions())
        tiles.append(QVariant::fromValue(SoundTileItem{soundDisplayName(option.id), override == option.id}));
    return tiles;
}

QVariantList SoundStudioPresenter::specialKeyItems() const
{
    QVariantList items;
    for (const SpecialKeyRow &row : specialKeyRows) {
        // A single category is remembered and each row has a different one, so exactly one item is
        // expanded.
        const bool expanded = row.category == m_expandedSpecialKeyCategory;
        SpecialKeyAccordionItem item;
        item.title = text(row.title);
        item.badgeIconName = QString::fromLatin1(row.badgeIconName);
        item.resolvedSoundName = soundDisplayName(viewModel().resolvedSoundID(row.category));
        item.isExpanded = expanded;
        item.chevronIconName = expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right");
        // Built for collapsed items too, so each item is complete whether or not it is open.
        item.tiles = specialKeyTiles(row.category);
        items.append(QVariant::fromValue(item));
    }
    return items;
}

void SoundStudioPresenter::selectSoundConfigTab(int index)
{
    // Places 0 and 1 are accepted; -1 or 2 leaves the selected tab as it is and emits nothing.
    if (index < 0 || index >= int(tabRows.size()))
        return;
    m_selectedSoundConfigTab = tabRows[index].tab;
    // The tab is not part of the settings record, so no settings change would tell the view to
    // read again.
    emit changed();
}

void SoundStudioPresenter::setMasterVolume(double volume)
{
    AppSettings changedSettings = settings();
    changedSettings.masterVolume = volume;
    viewModel().setSettings(changedSettings);
}

void SoundStudioPresenter::previewSelectedSound()
{
    viewModel().previewSelectedSound();
}

void SoundStudioPresenter::chooseKeySound(int tileIndex)
{
    const QList<SoundOption> &options = viewModel().soundOptions();
    if (tileIndex < 0 || tileIndex >= options.size())
        return;
    // Copied out before the settings change, so the preview does not depend on the option list
    // staying as it was.
    const QString id = options[tileIndex].id;
    AppSettings changedSettings = settings();
    changedSettings.selectedSoundID = id;
    viewModel().setSettings(changedSettings);
    viewModel().previewSound(id);
}

void SoundStudioPresenter::expandSpecialKey(int itemIndex)
{
    // Expanding the item already open keeps it open; there is no way here to collapse them all.
    if (itemIndex < 0 || itemIndex >= int(specialKeyRows.size()))
        return;
    m_expandedSpecialKeyCategory = specialKeyRows[itemIndex].category;
    emit changed();
}

void SoundStudioPresenter::chooseSpecialKeySound(int itemIndex, int tileIndex)
{
    const QList<SoundOption> &options = viewModel().specialSoundOptions();
    // The tile bound is > and not >= because of the extra first tile: with 5 options, places 0 to
    // 5 are valid and place 5 means options[4].
    if (itemIndex < 0 || itemIndex >= int(specialKeyRows.size()) || tileIndex < 0 || tileIndex > options.size())
        return;
    const KeyPressCategory category = specialKeyRows[itemIndex].category;
    // No ID at all, rather than some special one, stands for following the general sound.
    const std::optional<QString> soundID =
        tileIndex == 0 ? std::nullopt : std::optional<QString>(options[tileIndex - 1].id);
    viewModel().setKeySpecificOverrideSoundID(soundID, category);
    // Resolved only after the override is stored; tile 0 has no ID of its own, so the sound to
    // play must come from the key's new state.
    viewModel().previewSound(viewModel().resolvedSoundID(category));
}

int SoundStudioPresenter::keySoundGridColumns(qreal width) const
{
    return AdaptiveGrid::columnCount(width, keySoundTileMinimumWidth, gridSpacing);
}

int SoundStudioPresenter::specialKeyGridColumns(qreal width) const
{
    return AdaptiveGrid::columnCount(width, specialKeyTileMinimumWidth, gridSpacing);
}

// Pass the count that the grid's own column method gave for this same width. Both grids use one
// spacing, so one method serves them.
qreal SoundStudioPresenter::gridTileWidth(qreal width, int columns) const
{
    return AdaptiveGrid::itemWidth(width, columns, gridSpacing);
}
