#pragma once

#include "Core/Models/KeyPressCategory.h"
#include "UI/Home/SoundConfigTab.h"
#include "UI/Shared/Presenter.h"
#include "UI/Shared/PresenterContext.h"

#include <QVariantList>

// The sound studio card of the dashboard: the day header, the tab bar, the general
// sound panel, the special-key panel and the volume strip. The selected tab and
// the open accordion key belong to one opening of the window.
class SoundStudioPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dashboard's presenter")
    Q_PROPERTY(QString currentSoundPackTitle READ currentSoundPackTitle NOTIFY changed)
    Q_PROPERTY(QString dayHeader READ dayHeader NOTIFY changed)
    // SoundConfigTabItem values, in the order of the tab bar.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(bool showsKeySounds READ showsKeySounds NOTIFY changed)
    Q_PROPERTY(QString volumeTitle READ volumeTitle NOTIFY changed)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY changed)
    Q_PROPERTY(QString volumePercentText READ volumePercentText NOTIFY changed)

    Q_PROPERTY(QString soundPackTitle READ soundPackTitle NOTIFY changed)
    Q_PROPERTY(QString selectedSoundName READ selectedSoundName NOTIFY changed)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY changed)
    // SoundTileItem values, one per catalogue sound in catalogue order.
    Q_PROPERTY(QVariantList keySoundTiles READ keySoundTiles NOTIFY changed)

    Q_PROPERTY(QString keySpecificOverridesTitle READ keySpecificOverridesTitle NOTIFY changed)
    // SpecialKeyAccordionItem values: Space, Return, Delete.
    Q_PROPERTY(QVariantList specialKeyItems READ specialKeyItems NOTIFY changed)

public:
    Q_INVOKABLE explicit SoundStudioPresenter(PresenterContext *context);

    QString currentSoundPackTitle() const;
    // Today's weekday and date in the current language.
    QString dayHeader() const;
    QVariantList tabs() const;
    SoundConfigTab selectedSoundConfigTab() const { return m_selectedSoundConfigTab; }
    bool showsKeySounds() const;
    QString volumeTitle() const;
    double masterVolume() const;
    QString volumePercentText() const;

    QString soundPackTitle() const;
    QString selectedSoundName() const;
    QString previewTitle() const;
    QVariantList keySoundTiles() const;

    QString keySpecificOverridesTitle() const;
    QVariantList specialKeyItems() const;
    KeyPressCategory expandedSpecialKeyCategory() const { return m_expandedSpecialKeyCategory; }

    // The tab of that place in the tab bar; always assigns, never toggles.
    Q_INVOKABLE void selectSoundConfigTab(int index);
    // The slider's move: the whole record with the new volume, at once.
    Q_INVOKABLE void setMasterVolume(double volume);
    Q_INVOKABLE void previewSelectedSound();
    // Makes the catalogue sound at that place the general sound, then plays it.
    Q_INVOKABLE void chooseKeySound(int tileIndex);
    // Opens the accordion item at that place, closing the one that was open.
    Q_INVOKABLE void expandSpecialKey(int itemIndex);
    // Tile 0 lets the key follow the general sound, the others give it that special
    // sound; then plays what the key now resolves to.
    Q_INVOKABLE void chooseSpecialKeySound(int itemIndex, int tileIndex);

    // The grids' columns and tile width for the width the grid is given.
    Q_INVOKABLE int keySoundGridColumns(qreal width) const;
    Q_INVOKABLE int specialKeyGridColumns(qreal width) const;
    Q_INVOKABLE qreal gridTileWidth(qreal width, int columns) const;

private:
    bool isChinese() const;
    QVariantList specialKeyTiles(KeyPressCategory category) const;

    SoundConfigTab m_selectedSoundConfigTab = SoundConfigTab::keySounds;
    KeyPressCategory m_expandedSpecialKeyCategory = KeyPressCategory::spaceKey;
};
