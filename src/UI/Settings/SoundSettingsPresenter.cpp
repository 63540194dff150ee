/*
 * Adds the Sound tab's titles, icon names and second preview to the shared sound controls. Texts
 * are looked up on each read, and the switch, volume and picker logic stays in the base class.
 */
#include "UI/Settings/SoundSettingsPresenter.h"

#include "Core/AppState/AppViewModel.h"

SoundSettingsPresenter::SoundSettingsPresenter(PresenterContext *context) : SoundControlsPresenter(context) {}

QString SoundSettingsPresenter::globalTitle() const
{
    return text(L10nKey::global);
}

QString SoundSettingsPresenter::globalIconName() const
{
    return QStringLiteral("slider.horizontal.3");
}

QString SoundSettingsPresenter::soundSwitchTitle() const
{
    return text(L10nKey::enableKeyboardSound);
}

QString SoundSettingsPresenter::masterVolumeTitle() const
{
    return text(L10nKey::masterVolume);
}

QString SoundSettingsPresenter::soundCardTitle() const
{
    return text(L10nKey::soundPackSection);
}

QString SoundSettingsPresenter::soundCardIconName() const
{
    return QStringLiteral("speaker.wave.2");
}

QString SoundSettingsPresenter::pickerTitle() const
{
    return text(L10nKey::currentPack);
}

QString SoundSettingsPresenter::currentSoundName() const
{
    // Starts from the effective id, the same one selectedSoundIndex() looks for, so the name shown
    // and the picker's row refer to one sound.
    return soundDisplayName(viewModel().effectiveSelectedSoundID());
}

QString SoundSettingsPresenter::previewTitle() const
{
    return text(L10nKey::preview);
}

QString SoundSettingsPresenter::previewSelectedTitle() const
{
    return text(L10nKey::previewSelected);
}

void SoundSettingsPresenter::previewSelected()
{
    // Reads the id at the moment of the call, so a sound picked just before is the one requested.
    viewModel().previewSound(viewModel().effectiveSelectedSoundID());
}
