/*
 * Lets tests run AppViewModel without real settings, permissions, sound, login items or keyboard
 * input. Each fake returns what its public fields say and counts or lists the calls made to it, so
 * a test sets fields first and reads the records afterwards. Rig holds one of each, together with
 * fake appearance, clock and scheduler, and builds the view model over them on start().
 */
#pragma once

#include "Core/AppState/AppViewModel.h"
#include "Platform/Appearance/FakeApplicationAppearance.h"
#include "Platform/Clock/FakeClock.h"
#include "Platform/Scheduler/FakeScheduler.h"
#include "Services/Audio/AudioEngineServicing.h"
#include "Services/Keyboard/KeyboardMonitoringServicing.h"
#include "Services/Permission/InputMonitoringPermissionServicing.h"
#include "Services/Persistence/SettingsPersisting.h"
#include "Services/System/LaunchAtLoginServicing.h"

#include <QList>
#include <QStringList>

#include <memory>

// Doubles of the view model's five services; each records what was asked of it.

class FakeSettingsPersistence final : public SettingsPersisting {
public:
    AppSettings load() override { return stored; }
    // Does not touch stored, so a later load() still returns what the test put there.
    void save(const AppSettings &settings) override { saved.append(settings); }

    AppSettings stored = AppSettings::defaultSettings();
    QList<AppSettings> saved;
};

class FakePermissionService final : public InputMonitoringPermissionServicing {
public:
    InputMonitoringPermissionStatus currentStatus() override
    {
        // Counted so that a test can tell whether the status was read again.
        ++statusReads;
        return status;
    }
    // Leaves status alone; a test that wants access granted has to set it.
    void requestAccess() override { ++accessRequests; }
    void openSystemSettings() override { ++settingsOpenings; }
    void setHelpLanguageTag(const QString &tag) override { helpLanguageTags.append(tag); }

    InputMonitoringPermissionStatus status = InputMonitoringPermissionStatus::denied;
    int statusReads = 0;
    int accessRequests = 0;
    int settingsOpenings = 0;
    QStringList helpLanguageTags;
};

// One recorded sound. The volume is compared exactly, so an expected value must be computed the
// same way.
struct Play {
    QString soundID;
    double volume;
    friend bool operator==(const Play &, const Play &) = default;
};

class FakeAudioEngine final : public AudioEngineServicing {
public:
    void play(const QString &soundID, double volume) override { plays.append({soundID, volume}); }
    // Keeps each call as a list of its own, so both the number of calls and their contents can be
    // checked.
    void prepareSounds(const QStringList &soundIDs) override { prepared.append(soundIDs); }

    QList<Play> plays;
    QList<QStringList> prepared;
};

class FakeLaunchAtLoginService final : public LaunchAtLoginServicing {
public:
    LaunchAtLoginState currentState() override
    {
        ++stateReads;
        return state;
    }
    void setEnabled(bool enabled) override
    {
        enabledCalls.append(enabled);
        // Switching always succeeds here; for any other outcome a test sets state itself.
        state = enabled ? LaunchAtLoginState::enabled : LaunchAtLoginState::disabled;
    }

    LaunchAtLoginState state = LaunchAtLoginState::disabled;
    QList<bool> enabledCalls;
    int stateReads = 0;
};

class FakeKeyboardMonitor final : public KeyboardMonitoringServicing {
public:
    bool isListening() const override { return listening; }
    void startListening(KeyDownHandler onKeyDown) override
    {
        // Counted before the refusal, so failed attempts show up in starts too.
        ++starts;
        // A refused start leaves listening and handler as they were, which after construction
        // means false and empty.
        if (refusesTap)
            return;
        listening = true;
        handler = std::move(onKeyDown);
    }
    void stopListening() override
    {
        ++stops;
        listening = false;
        // After this, press() does nothing, like a tap that has been removed.
        handler = nullptr;
    }

    // A key-down as the tap delivers it.
    void press(qint64 keyCode)
    {
        if (handler)
            handler(keyCode);
    }

    bool refusesTap = false;
    bool listening = false;
    KeyDownHandler handler;
    int starts = 0;
    int stops = 0;
};

// The view model over fakes; configure the fakes, then start().
struct Rig {
    FakeSettingsPersistence persistence;
    FakePermissionService permission;
    FakeAudioEngine audio;
    FakeLaunchAtLoginService launchAtLogin;
    FakeKeyboardMonitor keyboard;
    FakeApplicationAppearance appearance;
    FakeClock clock;
    FakeScheduler scheduler;
    // Declared last and so destroyed first, while the fakes it was given still exist.
    std::unique_ptr<AppViewModel> viewModel;

    AppViewModel &start()
    {
        // On a second start() the new model is built before the old one is destroyed, and the
        // fakes keep their records from both.
        viewModel = std::make_unique<AppViewModel>(persistence, permission, audio, launchAtLogin, keyboard,
                                                   &appearance, &clock, &scheduler);
        return *viewModel;
    }

    // A granted, sounding start: the tap is installed.
    AppViewModel &startListening()
    {
        // Set before the model is built, since the fake starts out as denied.
        permission.status = InputMonitoringPermissionStatus::granted;
        return start();
    }
};
