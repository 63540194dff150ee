#pragma once

#include "UI/Settings/SoundSettingsPresenter.h"
#include "UI/Settings/SystemSettingsPresenter.h"
#include "UI/Shared/Presenter.h"

#include <functional>

// The settings window: its two tabs, Sound first, and the presenters of their
// pages, which live as long as this opening of the window. The states are read
// afresh when the window is shown and each time the System tab is.
class SettingsPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application")
    Q_PROPERTY(QString soundTabTitle READ soundTabTitle NOTIFY changed)
    Q_PROPERTY(QString soundTabIconName READ soundTabIconName CONSTANT)
    Q_PROPERTY(QString systemTabTitle READ systemTabTitle NOTIFY changed)
    Q_PROPERTY(QString systemTabIconName READ systemTabIconName CONSTANT)
    // The page shown: 0 Sound, 1 System.
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(bool soundTabSelected READ soundTabSelected NOTIFY changed)
    Q_PROPERTY(bool systemTabSelected READ systemTabSelected NOTIFY changed)
    Q_PROPERTY(SoundSettingsPresenter *sound READ sound CONSTANT)
    Q_PROPERTY(SystemSettingsPresenter *system READ system CONSTANT)

public:
    enum Tab { soundTab, systemTab };

    Q_INVOKABLE explicit SettingsPresenter(PresenterContext *context);

    // The application's updater, for the System tab.
    void setUpdateCheck(std::function<void()> check);

    QString soundTabTitle() const;
    QString soundTabIconName() const;
    QString systemTabTitle() const;
    QString systemTabIconName() const;
    int selectedTab() const { return tab; }
    bool soundTabSelected() const { return tab == soundTab; }
    bool systemTabSelected() const { return tab == systemTab; }
    SoundSettingsPresenter *sound() { return &soundPresenter; }
    SystemSettingsPresenter *system() { return &systemPresenter; }

    // The window was shown.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void showSoundTab() { selectTab(soundTab); }
    Q_INVOKABLE void showSystemTab() { selectTab(systemTab); }
    void selectTab(int index);

private:
    SoundSettingsPresenter soundPresenter;
    SystemSettingsPresenter systemPresenter;
    int tab = soundTab;
};
