#pragma once

#include "UI/Shared/Presenter.h"

// A presenter with one control of each kind of write, for the tests of the shared
// controls: the quiet-hours switch and times go through the deferred step, the
// sound switch and the volume are assigned at once.
class ProbePresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(bool quietHoursEnabled READ quietHoursEnabled NOTIFY changed)
    Q_PROPERTY(int quietHoursStartMinutes READ quietHoursStartMinutes NOTIFY changed)
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed)
    Q_PROPERTY(QString language READ language NOTIFY changed)

public:
    Q_INVOKABLE explicit ProbePresenter(PresenterContext *context) : Presenter(context) {}

    bool soundEnabled() const { return settings().isSoundEnabled; }
    bool quietHoursEnabled() const { return settings().isDoNotDisturbEnabled; }
    int quietHoursStartMinutes() const { return int(settings().doNotDisturbStartMinutes); }
    double volume() const { return settings().masterVolume; }
    QString volumeText() const;
    QString language() const { return rawValue(settings().preferredLanguage); }

    Q_INVOKABLE void setSoundEnabled(bool on);
    Q_INVOKABLE void setQuietHoursEnabled(bool on);
    Q_INVOKABLE void setQuietHoursStart(int hour, int minute);
    Q_INVOKABLE void setVolume(double volume);
};
