/*
 * Reads the sound switch, volume and chosen sound from the settings, and writes each change back
 * as a whole record through the view model. Nothing is stored here, so the presenters built on
 * this class work on the same values.
 */
#include "UI/Settings/SoundControlsPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Shared/PercentText.h"

SoundControlsPresenter::SoundControlsPresenter(PresenterContext *context) : Presenter(context) {}

bool SoundControlsPresenter::soundEnabled() const
{
    return settings().isSoundEnabled;
}

double SoundControlsPresenter::volume() const
{
    return settings().masterVolume;
}

QString SoundControlsPresenter::percentText() const
{
    return ::percentText(settings().masterVolume);
}

QStringList SoundControlsPresenter::soundNames() const
{
    QStringList names;
    // Keeps the order of soundOptions(), because selectedSoundIndex() and selectSound() use
    // positions in that same list.
    for (const SoundOption &option : viewModel().soundOptions())
        names.append(soundDisplayName(option.id));
    return names;
}

int SoundControlsPresenter::selectedSoundIndex() const
{
    const QList<SoundOption> &options = viewModel().soundOptions();
    const QString selected = viewModel().effectiveSelectedSoundID();
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i).id == selected)
            return int(i);
    }
    return -1;
}

void SoundControlsPresenter::setSoundEnabled(bool on)
{
    // A copy of the full record, so the other settings are handed back unchanged. The local name
    // hides the changed signal inside this method.
    AppSettings changed = settings();
    changed.isSoundEnabled = on;
    viewModel().setSettings(changed);
}

void SoundControlsPresenter::setVolume(double volume)
{
    AppSettings changed = settings();
    changed.masterVolume = volume;
    viewModel().setSettings(changed);
}

void SoundControlsPresenter::selectSound(int index)
{
    const QList<SoundOption> &options = viewModel().soundOptions();
    // Rejects -1, which selectedSoundIndex() gives for a missing sound, as well as positions past
    // the end.
    if (index < 0 || index >= options.size())
        return;
    // Assigned even when it is the sound already chosen: the record is saved again.
    AppSettings changed = settings();
    changed.selectedSoundID = options.at(index).id;
    viewModel().setSettings(changed);
}

void SoundControlsPresenter::preview()
{
    viewModel().previewSelectedSound();
}
