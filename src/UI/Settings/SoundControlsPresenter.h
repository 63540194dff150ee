#pragma once

#include "UI/Shared/Presenter.h"

#include <QStringList>

// The sound switch, the master volume and the general-sound picker that the tray
// panel and the settings window's Sound tab both show, each written to the record
// at once, and the preview of the sound they pick.
class SoundControlsPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the panel's and the Sound tab's presenters")
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QStringList soundNames READ soundNames NOTIFY changed)
    Q_PROPERTY(int selectedSoundIndex READ selectedSoundIndex NOTIFY changed)

public:
    explicit SoundControlsPresenter(PresenterContext *context);

    bool soundEnabled() const;
    double volume() const;
    QString percentText() const;
    // The whole catalogue in its order, named in the current language.
    QStringList soundNames() const;
    // The general sound's place in soundNames; -1 when the catalogue lacks it.
    int selectedSoundIndex() const;

    Q_INVOKABLE void setSoundEnabled(bool on);
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void selectSound(int index);
    // Plays the general sound once, whatever the switches and the quiet hours say.
    Q_INVOKABLE void preview();
};
