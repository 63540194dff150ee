#pragma once

#include "Core/AppState/AppSettings.h"
#include "Core/Models/KeyPressCategory.h"
#include "Core/Models/SoundOption.h"
#include "Platform/Appearance/ApplicationAppearance.h"
#include "Services/Permission/InputMonitoringPermissionStatus.h"
#include "Services/System/LaunchAtLoginState.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AudioEngineServicing;
class Clock;
class InputMonitoringPermissionServicing;
class KeyboardMonitoringServicing;
class LaunchAtLoginServicing;
class Scheduler;
class SettingsPersisting;

// The one object behind every window: owns the live settings record, publishes the
// system states and turns key presses into key sounds. Main thread only.
// Every published property's signal is emitted on each assignment, also of an equal
// value, with the new value already in place.
class AppViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppSettings settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QList<SoundOption> soundOptions READ soundOptions CONSTANT)
    Q_PROPERTY(QList<SoundOption> specialSoundOptions READ specialSoundOptions CONSTANT)
    Q_PROPERTY(InputMonitoringPermissionStatus inputMonitoringStatus READ inputMonitoringStatus NOTIFY
                   inputMonitoringStatusChanged)
    Q_PROPERTY(LaunchAtLoginState launchAtLoginState READ launchAtLoginState NOTIFY launchAtLoginStateChanged)
    Q_PROPERTY(bool isKeyboardMonitoring READ isKeyboardMonitoring NOTIFY isKeyboardMonitoringChanged)
    Q_PROPERTY(QString effectiveSelectedSoundID READ effectiveSelectedSoundID NOTIFY settingsChanged)
    Q_PROPERTY(ApplicationAppearance *appearance READ appearance CONSTANT)

public:
    // The real services: the settings in the standard user defaults, the session's
    // listen-event access, sound-server players, the XDG login item and key tap.
    AppViewModel();
    // The services are borrowed and must outlive the view model. A platform hook
    // left out is the real one: the desktop portal's appearance, the system clock and
    // the main event loop.
    AppViewModel(SettingsPersisting &settingsPersistence, InputMonitoringPermissionServicing &permissionService,
                 AudioEngineServicing &audioEngineService, LaunchAtLoginServicing &launchAtLoginService,
                 KeyboardMonitoringServicing &keyboardMonitorService, ApplicationAppearance *appearance = nullptr,
                 const Clock *clock = nullptr, Scheduler *scheduler = nullptr, QObject *parent = nullptr);
    ~AppViewModel() override;

    const AppSettings &settings() const { return m_settings; }
    void setSettings(const AppSettings &settings);
    const QList<SoundOption> &soundOptions() const { return m_soundOptions; }
    const QList<SoundOption> &specialSoundOptions() const { return m_specialSoundOptions; }
    InputMonitoringPermissionStatus inputMonitoringStatus() const { return m_inputMonitoringStatus; }
    LaunchAtLoginState launchAtLoginState() const { return m_launchAtLoginState; }
    bool isKeyboardMonitoring() const { return m_isKeyboardMonitoring; }
    // The effective colour scheme that the views follow.
    ApplicationAppearance *appearance() const { return m_appearance; }

    QString effectiveSelectedSoundID() const { return m_settings.selectedSoundID; }
    std::optional<QString> keySpecificOverrideSoundID(KeyPressCategory category) const;
    QString resolvedSoundID(KeyPressCategory category) const;
    bool isDoNotDisturbActive(const QDateTime &date) const;

    // Re-reads the permission and the login item, then starts or stops key monitoring.
    Q_INVOKABLE void refreshSystemStates();
    // Refreshes, and once more after 0.5 s unless access was granted. The completion
    // receives the status in the end: before this returns when access is granted at
    // once, from the event loop otherwise; never if the view model is gone by then.
    void refreshSystemStatesWithInputMonitoringRetry(
        std::function<void(InputMonitoringPermissionStatus)> completion);
    // Asks for access, opens the settings after 0.15 s if still missing, and
    // refreshes 1.0 s after that. Returns at once.
    Q_INVOKABLE void requestInputMonitoringPermission();
    Q_INVOKABLE void openInputMonitoringSettings();

    bool shouldShowInitialPermissionPrompt() const;
    Q_INVOKABLE void markInitialPermissionPromptShown();

    // An id that is not a special sound, or none, makes the key follow the general sound.
    void setKeySpecificOverrideSoundID(const std::optional<QString> &soundID, KeyPressCategory category);
    // Previews play whatever the switches, the quiet hours and the permission say.
    Q_INVOKABLE void previewSound(const QString &id);
    Q_INVOKABLE void previewSelectedSound();

signals:
    void settingsChanged(const AppSettings &settings);
    void inputMonitoringStatusChanged(InputMonitoringPermissionStatus inputMonitoringStatus);
    void launchAtLoginStateChanged(LaunchAtLoginState launchAtLoginState);
    void isKeyboardMonitoringChanged(bool isKeyboardMonitoring);

private:
    struct DefaultServices;
    explicit AppViewModel(std::unique_ptr<DefaultServices> services);

    std::optional<QString> validatedSpecialSoundID(const std::optional<QString> &soundID) const;
    int minutesSinceMidnight(const QDateTime &date) const;
    void updateKeyboardMonitoring();
    void startMonitoringIfNeeded();
    void applyAppearancePreference(AppAppearance preference);
    void handleKeyDown(qint64 keyCode);

    void setInputMonitoringStatus(InputMonitoringPermissionStatus status);
    void setLaunchAtLoginState(LaunchAtLoginState state);
    void setIsKeyboardMonitoring(bool monitoring);

    // First, so that it goes last: everything below may refer to its services.
    std::unique_ptr<DefaultServices> defaultServices;

    AppSettings m_settings;
    QList<SoundOption> m_soundOptions;
    QList<SoundOption> m_specialSoundOptions;
    InputMonitoringPermissionStatus m_inputMonitoringStatus = InputMonitoringPermissionStatus::denied;
    LaunchAtLoginState m_launchAtLoginState = LaunchAtLoginState::disabled;
    bool m_isKeyboardMonitoring = false;

    SettingsPersisting &settingsPersistence;
    InputMonitoringPermissionServicing &permissionService;
    AudioEngineServicing &audioEngineService;
    LaunchAtLoginServicing &launchAtLoginService;
    KeyboardMonitoringServicing &keyboardMonitorService;

    std::unique_ptr<ApplicationAppearance> ownAppearance;
    ApplicationAppearance *m_appearance;
    const Clock &clock;
    Scheduler &scheduler;
};
