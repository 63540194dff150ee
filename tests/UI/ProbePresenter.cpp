/*
 * Implements both kinds of write: a changed copy of the settings assigned directly, or a change
 * handed to updateSettings().
 */
#include "ProbePresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Shared/PercentText.h"

QString ProbePresenter::volumeText() const
{
    return percentText(settings().masterVolume);
}

void ProbePresenter::setSoundEnabled(bool on)
{
    AppSettings changed = settings();
    changed.isSoundEnabled = on;
    viewModel().setSettings(changed);
}

void ProbePresenter::setQuietHoursEnabled(bool on)
{
    updateSettings([on](AppSettings &settings) { settings.isDoNotDisturbEnabled = on; });
}

void ProbePresenter::setQuietHoursStart(int hour, int minute)
{
    // The minutes are worked out and captured by value, since the change runs after this call has
    // returned: 7:45 becomes 465.
    updateSettings([minutes = hour * 60 + minute](AppSettings &settings) {
        settings.doNotDisturbStartMinutes = minutes;
    });
}

void ProbePresenter::setVolume(double volume)
{
    AppSettings changed = settings();
    changed.masterVolume = volume;
    viewModel().setSettings(changed);
}
