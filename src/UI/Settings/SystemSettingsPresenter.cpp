/*
 * Turns the application's current state into what the System tab shows and passes the tab's
 * actions back. The getters work out their results at each read and keep no copy here. In the
 * other direction, the switches send a changed copy of the settings through the view model, while
 * refreshing and the permission actions call the view model directly. The one thing stored here is
 * the update callback, which has to be handed over with setUpdateCheck before checkForUpdates has
 * any effect.
 */
#include "UI/Settings/SystemSettingsPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Shared/ColorValues.h"
#include "UI/Shared/SystemColors.h"

SystemSettingsPresenter::SystemSettingsPresenter(PresenterContext *context) : QuietHoursPresenter(context) {}

void SystemSettingsPresenter::setUpdateCheck(std::function<void()> check)
{
    // Replaces any earlier callback. Passing an empty function turns checkForUpdates back into a
    // call that does nothing.
    updateCheck = std::move(check);
}

QString SystemSettingsPresenter::permissionsTitle() const
{
    // Asked for at each read and not kept, so QML gets the text current at that moment when
    // changed makes it read again.
    return text(L10nKey::permissions);
}

QString SystemSettingsPresenter::permissionsIconName() const
{
    return QStringLiteral("lock.shield");
}

StatusLabel SystemSettingsPresenter::permissionLabel() const
{
    // Only granted earns the green label; every other status falls through to the orange one.
    // showsPermissionButtons makes the same comparison, so the label and the buttons agree as long
    // as both conditions change together.
    if (viewModel().inputMonitoringStatus() == InputMonitoringPermissionStatus::granted)
        return {text(L10nKey::inputMonitoringIsGranted), QStringLiteral("checkmark.seal"),
                SystemColors::green(theme().isDark)};
    return {text(L10nKey::inputMonitoringIsRequired), QStringLiteral("exclamationmark.triangle"),
            SystemColors::orange(theme().isDark)};
}

QString SystemSettingsPresenter::refreshTitle() const
{
    return text(L10nKey::refresh);
}

bool SystemSettingsPresenter::showsPermissionButtons() const
{
    return viewModel().inputMonitoringStatus() != InputMonitoringPermissionStatus::granted;
}

QString SystemSettingsPresenter::requestPermissionTitle() const
{
    return text(L10nKey::requestPermission);
}

QString SystemSettingsPresenter::openSystemSettingsTitle() const
{
    return text(L10nKey::openSystemSettings);
}

QString SystemSettingsPresenter::monitoringTitle() const
{
    return text(L10nKey::monitoring);
}

QString SystemSettingsPresenter::monitoringIconName() const
{
    return QStringLiteral("waveform.path");
}

StatusLabel SystemSettingsPresenter::monitoringLabel() const
{
    // Only the active colour depends on the theme; the inactive label is white at 0.82 opacity in
    // light and dark alike.
    if (viewModel().isKeyboardMonitoring())
        return {text(L10nKey::monitoringIsActive), QStringLiteral("waveform.path"), SystemColors::green(theme().isDark)};
    return {text(L10nKey::monitoringIsInactive), QStringLiteral("waveform.path.badge.minus"), white(0.82)};
}

QString SystemSettingsPresenter::startupTitle() const
{
    return text(L10nKey::startup);
}

QString SystemSettingsPresenter::startupIconName() const
{
    return QStringLiteral("power");
}

QString SystemSettingsPresenter::launchAtLoginTitle() const
{
    return text(L10nKey::launchAtLogin);
}

bool SystemSettingsPresenter::launchAtLogin() const
{
    // The choice stored in the settings. launchAtLoginLabel reads a separate state from the view
    // model, so the switch can be on while the label still asks for approval.
    return settings().launchAtLogin;
}

StatusLabel SystemSettingsPresenter::launchAtLoginLabel() const
{
    // There is no default branch, so a compiler that checks enum switches can point here when a
    // state is added. The disabled case leaves the switch and shares the final return, which also
    // covers a value outside the enumerators.
    switch (viewModel().launchAtLoginState()) {
    case LaunchAtLoginState::enabled:
        return {text(L10nKey::launchAtLoginEnabled), QStringLiteral("checkmark.circle"),
                SystemColors::green(theme().isDark)};
    case LaunchAtLoginState::requiresApproval:
        return {text(L10nKey::launchAtLoginRequiresApproval), QStringLiteral("clock.badge.exclamationmark"),
                SystemColors::orange(theme().isDark)};
    case LaunchAtLoginState::disabled:
        break;
    }
    return {text(L10nKey::launchAtLoginDisabled), QStringLiteral("xmark.circle"), white(0.8)};
}

QString SystemSettingsPresenter::behaviorTitle() const
{
    return text(L10nKey::behavior);
}

QString SystemSettingsPresenter::behaviorIconName() const
{
    return QStringLiteral("macwindow");
}

QString SystemSettingsPresenter::runInBackgroundTitle() const
{
    return text(L10nKey::runInBackgroundWhenWindowCloses);
}

bool SystemSettingsPresenter::runInBackground() const
{
    return settings().runInBackground;
}

QString SystemSettingsPresenter::quietHoursIconName() const
{
    return QStringLiteral("moon.zzz");
}

QString SystemSettingsPresenter::quietHoursDescription() const
{
    return text(L10nKey::doNotDisturbDescription);
}

QString SystemSettingsPresenter::quietHoursSwitchTitle() const
{
    return text(L10nKey::enableDoNotDisturb);
}

QString SystemSettingsPresenter::quietHoursSummary() const
{
    // The wording is built outside this class; only its colour is chosen here, in
    // quietHoursSummaryColor.
    return quietHoursSummaryText();
}

QColor SystemSettingsPresenter::quietHoursSummaryColor() const
{
    // The switch is tested first, so quiet hours that are off are dim whatever the time. When on,
    // they are orange during the quiet period and a brighter white outside it.
    if (!quietHoursEnabled())
        return white(0.56);
    return quietHoursActiveNow() ? SystemColors::orange(theme().isDark) : white(0.82);
}

QString SystemSettingsPresenter::updateTitle() const
{
    return text(L10nKey::softwareUpdate);
}

QString SystemSettingsPresenter::updateIconName() const
{
    return QStringLiteral("arrow.triangle.2.circlepath");
}

QString SystemSettingsPresenter::updateDescription() const
{
    return text(L10nKey::softwareUpdateDescription);
}

QString SystemSettingsPresenter::checkForUpdatesTitle() const
{
    return text(L10nKey::checkForUpdates);
}

void SystemSettingsPresenter::refresh()
{
    viewModel().refreshSystemStates();
}

void SystemSettingsPresenter::requestPermission()
{
    viewModel().requestInputMonitoringPermission();
}

void SystemSettingsPresenter::openSystemSettings()
{
    viewModel().openInputMonitoringSettings();
}

void SystemSettingsPresenter::setLaunchAtLogin(bool on)
{
    // setSettings is given the whole settings, so the change is made on a full copy; starting from
    // a fresh AppSettings would reset the other fields.
    AppSettings changed = settings();
    changed.launchAtLogin = on;
    viewModel().setSettings(changed);
}

void SystemSettingsPresenter::setRunInBackground(bool on)
{
    // Copied at the moment of the call, not kept from earlier, so other settings changed in the
    // meantime are carried along.
    AppSettings changed = settings();
    changed.runInBackground = on;
    viewModel().setSettings(changed);
}

void SystemSettingsPresenter::checkForUpdates()
{
    // Calling an empty std::function throws std::bad_function_call, so without a callback the
    // action quietly does nothing.
    if (updateCheck)
        updateCheck();
}
