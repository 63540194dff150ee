#pragma once

#include "UI/Settings/SoundControlsPresenter.h"

// The settings window's Sound tab: the global card (sound switch, master volume)
// and the sound card (picker, the current sound's name, two previews).
class SoundSettingsPresenter : public SoundControlsPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QString globalTitle READ globalTitle NOTIFY changed)
    Q_PROPERTY(QString globalIconName READ globalIconName CONSTANT)
    Q_PROPERTY(QString soundSwitchTitle READ soundSwitchTitle NOTIFY changed)
    Q_PROPERTY(QString masterVolumeTitle READ masterVolumeTitle NOTIFY changed)
    Q_PROPERTY(QString soundCardTitle READ soundCardTitle NOTIFY changed)
    Q_PROPERTY(QString soundCardIconName READ soundCardIconName CONSTANT)
    Q_PROPERTY(QString pickerTitle READ pickerTitle NOTIFY changed)
    Q_PROPERTY(QString currentSoundName READ currentSoundName NOTIFY changed)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY changed)
    Q_PROPERTY(QString previewSelectedTitle READ previewSelectedTitle NOTIFY changed)

public:
    Q_INVOKABLE explicit SoundSettingsPresenter(PresenterContext *context);

    QString globalTitle() const;
    QString globalIconName() const;
    QString soundSwitchTitle() const;
    QString masterVolumeTitle() const;
    QString soundCardTitle() const;
    QString soundCardIconName() const;
    QString pickerTitle() const;
    // The general sound in the current language, or its id when the catalogue lacks it.
    QString currentSoundName() const;
    QString previewTitle() const;
    QString previewSelectedTitle() const;

    // Plays the general sound by its id; the same sound as preview().
    Q_INVOKABLE void previewSelected();
};
