/*
 * Keeps one settings record in step with the services that act on it, and turns key codes into
 * sounds. A change enters through setSettings, which stores and announces the record, prepares
 * sounds and applies the appearance and help language at once, but posts login item and key
 * monitoring work to the scheduler. Key codes come back from the keyboard monitor into
 * handleKeyDown, which checks the sound switch and quiet hours, then resolves a sound id and plays
 * it. Whether to listen depends on the record and on the last stored permission status, so that
 * status must be refreshed before updateKeyboardMonitoring runs.
 */
#include "Core/AppState/AppViewModel.h"

#include "Core/Models/AppSoundLibrary.h"
#include "Platform/Appearance/DesktopPortalAppearance.h"
#include "Platform/Clock/SystemClock.h"
#include "Platform/Scheduler/Scheduler.h"
#include "Platform/UserDefaults/UserDefaults.h"
#include "Services/Audio/AudioEngineService.h"
#include "Services/Keyboard/GlobalKeyboardMonitorService.h"
#include "Services/Permission/InputMonitoringPermissionService.h"
#include "Services/Persistence/UserDefaultsSettingsPersistence.h"
#include "Services/System/LaunchAtLoginService.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace {

// Key codes as the keyboard layer delivers them.
KeyPressCategory keyPressCategory(qint64 keyCode)
{
    // Both Return keys share one category, and so do both delete keys, so one override covers each
    // pair.
    switch (keyCode) {
    case 36: // Return
    case 76: // keypad Enter
        return KeyPressCategory::returnKey;
    case 49: // Space
        return KeyPressCategory::spaceKey;
    case 51:  // Delete (backspace)
    case 117: // forward delete
        return KeyPressCategory::deleteKey;
    default:
        return KeyPressCategory::defaultKey;
    }
}

// The sounds a key may play with this record: read ahead, so no key waits for a file.
QStringList soundIDsInUse(const AppSettings &settings)
{
    // The general sound comes first and repeats are dropped: general "a", Space "a", Return "b"
    // and no Delete override give "a", "b". Order counts, because setSettings compares two such
    // lists to decide whether to prepare again.
    QStringList ids{settings.selectedSoundID};
    for (const std::optional<QString> &special :
         {settings.spaceSpecialSoundID, settings.returnSpecialSoundID, settings.deleteSpecialSoundID}) {
        if (special && !ids.contains(*special))
            ids.append(*special);
    }
    return ids;
}

} // namespace

// The default services, made in declaration order.
struct AppViewModel::DefaultServices {
    UserDefaultsSettingsPersistence settingsPersistence{UserDefaults::standard()};
    InputMonitoringPermissionService permissionService;
    AudioEngineService audioEngineService;
    LaunchAtLoginService launchAtLoginService;
    GlobalKeyboardMonitorService keyboardMonitorService;
};

// The bundle is made before delegating, because the reference members need existing services to
// bind to.
AppViewModel::AppViewModel() : AppViewModel(std::make_unique<DefaultServices>())
{
}

AppViewModel::AppViewModel(std::unique_ptr<DefaultServices> services)
    : AppViewModel(services->settingsPersistence, services->permissionService, services->audioEngineService,
                   services->launchAtLoginService, services->keyboardMonitorService)
{
    // Moving the pointer leaves the services at the same heap address, so the references bound by
    // the delegated constructor stay valid.
    defaultServices = std::move(services);
}

AppViewModel::AppViewModel(SettingsPersisting &settingsPersistence,
                           InputMonitoringPermissionServicing &permissionService,
                           AudioEngineServicing &audioEngineService, LaunchAtLoginServicing &launchAtLoginService,
                           KeyboardMonitoringServicing &keyboardMonitorService, ApplicationAppearance *appearance,
                           const Clock *clock, Scheduler *scheduler, QObject *parent)
    : QObject(parent),
      m_soundOptions(AppSoundLibrary::allOptions()),
      m_specialSoundOptions(AppSoundLibrary::specialOptions()),
      settingsPersistence(settingsPersistence),
      permissionService(permissionService),
      audioEngineService(audioEngineService),
      launchAtLoginService(launchAtLoginService),
      keyboardMonitorService(keyboardMonitorService),
      ownAppearance(appearance ? nullptr : std::make_unique<DesktopPortalAppearance>()),
      m_appearance(appearance ? appearance : ownAppearance.get()),
      clock(clock ? *clock : SystemClock::shared()),
      scheduler(scheduler ? *scheduler : Scheduler::main())
{
    // The loaded record is the initial value: nothing is saved until it first changes.
    m_settings = settingsPersistence.load();
    // Prepared before the monitor can start at the end of this constructor.
    audioEngineService.prepareSounds(soundIDsInUse(m_settings));
    // Must precede updateKeyboardMonitoring below: the field starts as denied, which would keep
    // the monitor off.
    m_inputMonitoringStatus = permissionService.currentStatus();
    m_launchAtLoginState = launchAtLoginService.currentState();
    // Registered anew at every start while the setting is on; never unregistered here.
    if (m_settings.launchAtLogin) {
        // Enabling may change the state read above, so it is read again.
        launchAtLoginService.setEnabled(true);
        m_launchAtLoginState = launchAtLoginService.currentState();
    }
    applyAppearancePreference(m_settings.preferredAppearance);
    // The help on granting access speaks the interface's language.
    permissionService.setHelpLanguageTag(rawValue(m_settings.preferredLanguage));
    updateKeyboardMonitoring();
}

// Defined here because DefaultServices is only declared in the header, and unique_ptr needs the
// complete type to delete it.
AppViewModel::~AppViewModel() = default;

void AppViewModel::setSettings(const AppSettings &settings)
{
    // A copy first: the argument may be this record itself, or change under an observer.
    const AppSettings newSettings = settings;
    // The old record is kept to find out which services a change concerns; the new one is in place
    // before the signal goes out.
    const AppSettings oldSettings = std::exchange(m_settings, newSettings);
    emit settingsChanged(m_settings);

    // An observer may have assigned again while told of the change: what is saved and
    // applied is the record in place now, so the store never keeps an older one.
    const AppSettings current = m_settings;
    settingsPersistence.save(current);
    // A change of volume alone leaves the list equal and prepares nothing.
    if (const QStringList sounds = soundIDsInUse(current); sounds != soundIDsInUse(oldSettings))
        audioEngineService.prepareSounds(sounds);
    // With nested assignments each call compares its own old record with the current one. If light
    // becomes dark and an observer sets light again, the inner call applies light and this one
    // sees light against light and does nothing.
    if (oldSettings.preferredAppearance != current.preferredAppearance)
        applyAppearancePreference(current.preferredAppearance);
    if (oldSettings.preferredLanguage != current.preferredLanguage)
        permissionService.setHelpLanguageTag(rawValue(current.preferredLanguage));

    // Compared now, since the old record is gone when the posted block runs; the block takes along
    // which switches changed, not their values.
    const bool launchAtLoginChanged = oldSettings.launchAtLogin != current.launchAtLogin;
    const bool soundEnabledChanged = oldSettings.isSoundEnabled != current.isSoundEnabled;
    if (!launchAtLoginChanged && !soundEnabledChanged)
        return;
    scheduler.post(this, [this, launchAtLoginChanged, soundEnabledChanged] {
        if (launchAtLoginChanged) {
            // The value when the block runs: of several quick toggles, the last one wins.
            launchAtLoginService.setEnabled(m_settings.launchAtLogin);
            // The published state is what the service reports, which may differ from the switch
            // just requested.
            setLaunchAtLoginState(launchAtLoginService.currentState());
        }
        if (soundEnabledChanged)
            updateKeyboardMonitoring();
    });
}

std::optional<QString> AppViewModel::keySpecificOverrideSoundID(KeyPressCategory category) const
{
    switch (category) {
    case KeyPressCategory::defaultKey:
        return std::nullopt;
    case KeyPressCategory::spaceKey:
        return m_settings.spaceSpecialSoundID;
    case KeyPressCategory::returnKey:
        return m_settings.returnSpecialSoundID;
    case KeyPressCategory::deleteKey:
        return m_settings.deleteSpecialSoundID;
    }
    // Reached only by a value outside the enumeration; it then follows the general sound.
    return std::nullopt;
}

QString AppViewModel::resolvedSoundID(KeyPressCategory category) const
{
    // Overrides were validated when they entered the record.
    return keySpecificOverrideSoundID(category).value_or(m_settings.selectedSoundID);
}

bool AppViewModel::isDoNotDisturbActive(const QDateTime &date) const
{
    // Tested here as well as in handleKeyDown, because this method is public and can be asked
    // about any date.
    if (!m_settings.isDoNotDisturbEnabled)
        return false;
    const qint64 start = m_settings.doNotDisturbStartMinutes;
    const qint64 end = m_settings.doNotDisturbEndMinutes;
    // Equal times mean no quiet hours, not quiet all day.
    if (start == end)
        return false;
    const qint64 now = minutesSinceMidnight(date);
    // The start minute is quiet and the end minute is not: 540 to 1020 (09:00 to 17:00) covers 540
    // through 1019.
    if (start < end)
        return start <= now && now < end;
    // The range crosses midnight. For 1320 to 420 (22:00 to 07:00), 23:30 is 1410 and passes the
    // first test, 03:00 is 180 and passes the second, and noon at 720 passes neither.
    return now >= start || now < end;
}

int AppViewModel::minutesSinceMidnight(const QDateTime &date) const
{
    // Seconds are dropped, so 22:30:59 counts as 1350 and quiet hours switch on whole minutes. An
    // invalid time counts as midnight.
    const QTime time = clock.timeOfDay(date);
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

void AppViewModel::refreshSystemStates()
{
    setInputMonitoringStatus(permissionService.currentStatus());
    setLaunchAtLoginState(launchAtLoginService.currentState());
    // Last, because it decides from the permission status stored two steps above.
    updateKeyboardMonitoring();
}

void AppViewModel::refreshSystemStatesWithInputMonitoringRetry(
    std::function<void(InputMonitoringPermissionStatus)> completion)
{
    refreshSystemStates();
    if (m_inputMonitoringStatus == InputMonitoringPermissionStatus::granted) {
        if (completion)
            completion(m_inputMonitoringStatus);
        return;
    }
    // There is one retry and no more: the completion gets whatever status the second refresh
    // finds, granted or not. The block owns the moved completion until then.
    scheduler.after(500ms, this, [this, completion = std::move(completion)] {
        refreshSystemStates();
        if (completion)
            completion(m_inputMonitoringStatus);
    });
}

void AppViewModel::requestInputMonitoringPermission()
{
    permissionService.requestAccess();
    scheduler.after(150ms, this, [this] {
        // Asks the service directly, so the published status does not change until the refresh
        // below.
        if (permissionService.currentStatus() != InputMonitoringPermissionStatus::granted)
            permissionService.openSystemSettings();
        // Runs whether or not the settings were opened, about 1150 ms after the request.
        scheduler.after(1000ms, this, [this] { refreshSystemStates(); });
    });
}

void AppViewModel::openInputMonitoringSettings()
{
    permissionService.openSystemSettings();
}

bool AppViewModel::shouldShowInitialPermissionPrompt() const
{
    // Granted access hides the prompt without setting the flag, so it can still appear if access
    // is missing later.
    return !m_settings.hasShownInitialPermissionPrompt
        && m_inputMonitoringStatus != InputMonitoringPermissionStatus::granted;
}

void AppViewModel::markInitialPermissionPromptShown()
{
    // Avoids a needless save and signal, since setSettings does both even for an equal record.
    if (m_settings.hasShownInitialPermissionPrompt)
        return;
    AppSettings changed = m_settings;
    changed.hasShownInitialPermissionPrompt = true;
    setSettings(changed);
}

void AppViewModel::setKeySpecificOverrideSoundID(const std::optional<QString> &soundID, KeyPressCategory category)
{
    // An unknown id becomes none, which clears the previous override instead of keeping it.
    const std::optional<QString> validated = validatedSpecialSoundID(soundID);
    AppSettings changed = m_settings;
    switch (category) {
    case KeyPressCategory::defaultKey:
        // Ordinary keys have no override field, so nothing is saved or signalled.
        return;
    case KeyPressCategory::spaceKey:
        changed.spaceSpecialSoundID = validated;
        break;
    case KeyPressCategory::returnKey:
        changed.returnSpecialSoundID = validated;
        break;
    case KeyPressCategory::deleteKey:
        changed.deleteSpecialSoundID = validated;
        break;
    }
    setSettings(changed);
}

void AppViewModel::previewSound(const QString &id)
{
    audioEngineService.play(id, m_settings.masterVolume);
}

void AppViewModel::previewSelectedSound()
{
    // Plays the general sound; the overrides for special keys are not consulted.
    previewSound(effectiveSelectedSoundID());
}

std::optional<QString> AppViewModel::validatedSpecialSoundID(const std::optional<QString> &soundID) const
{
    if (!soundID)
        return std::nullopt;
    for (const SoundOption &option : m_specialSoundOptions) {
        if (option.id == *soundID)
            return soundID;
    }
    return std::nullopt;
}

void AppViewModel::updateKeyboardMonitoring()
{
    // Uses the stored permission status without asking the service again.
    if (m_settings.isSoundEnabled && m_inputMonitoringStatus == InputMonitoringPermissionStatus::granted)
        startMonitoringIfNeeded();
    else if (keyboardMonitorService.isListening())
        keyboardMonitorService.stopListening();
    // Published from the monitor itself, so a start that leaves it not listening shows as
    // inactive.
    setIsKeyboardMonitoring(keyboardMonitorService.isListening());
}

void AppViewModel::startMonitoringIfNeeded()
{
    // Refreshes come here repeatedly while the monitor is already listening; a second start is
    // skipped.
    if (keyboardMonitorService.isListening())
        return;
    // The monitor is borrowed and may outlive this object. The QPointer turns null when the view
    // model is destroyed, and later key codes are then ignored.
    keyboardMonitorService.startListening([self = QPointer<AppViewModel>(this)](qint64 keyCode) {
        if (self)
            self->handleKeyDown(keyCode);
    });
}

void AppViewModel::applyAppearancePreference(AppAppearance preference)
{
    switch (preference) {
    case AppAppearance::system:
        m_appearance->apply(AppearanceMode::followDesktop);
        return;
    case AppAppearance::light:
        m_appearance->apply(AppearanceMode::light);
        return;
    case AppAppearance::dark:
        m_appearance->apply(AppearanceMode::dark);
        return;
    }
}

// On the key-press road: reads the record and, only with quiet hours on, the clock;
// nothing here allocates beyond the audio service's call, reads a file or logs.
void AppViewModel::handleKeyDown(qint64 keyCode)
{
    // Needed even though switching sound off stops the monitor: that stop is posted, and keys may
    // arrive before it runs.
    if (!m_settings.isSoundEnabled)
        return;
    if (m_settings.isDoNotDisturbEnabled && isDoNotDisturbActive(clock.now()))
        return;
    // Keypad Enter, code 76, becomes returnKey and plays the Return override, or the general sound
    // if there is none.
    audioEngineService.play(resolvedSoundID(keyPressCategory(keyCode)), m_settings.masterVolume);
}

void AppViewModel::setInputMonitoringStatus(InputMonitoringPermissionStatus status)
{
    m_inputMonitoringStatus = status;
    emit inputMonitoringStatusChanged(m_inputMonitoringStatus);
}

void AppViewModel::setLaunchAtLoginState(LaunchAtLoginState state)
{
    m_launchAtLoginState = state;
    emit launchAtLoginStateChanged(m_launchAtLoginState);
}

void AppViewModel::setIsKeyboardMonitoring(bool monitoring)
{
    m_isKeyboardMonitoring = monitoring;
    emit isKeyboardMonitoringChanged(m_isKeyboardMonitoring);
}
