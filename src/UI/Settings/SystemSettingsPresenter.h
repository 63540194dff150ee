/*
 * Exposes the System tab's state to QML as properties without a WRITE function, and its actions as
 * invokable methods. QML therefore changes a switch by calling setLaunchAtLogin or
 * setRunInBackground, and sees the outcome when it reads the property again. The properties that
 * can change share the inherited changed signal, so one emission makes bindings to them read
 * again; the icon names are CONSTANT because they are fixed literals. C++ creates the object with
 * its context and then hands over the update check separately.
 */
#pragma once

#include "UI/Settings/StatusLabel.h"
#include "UI/Shared/QuietHoursPresenter.h"

#include <QColor>

#include <functional>

// The settings window's System tab, six cards: the Input Monitoring permission,
// key monitoring, launch at login, running in the background, the quiet hours and
// the update check. The two switches write at once.
class SystemSettingsPresenter : public QuietHoursPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QString permissionsTitle READ permissionsTitle NOTIFY changed)
    Q_PROPERTY(QString permissionsIconName READ permissionsIconName CONSTANT)
    Q_PROPERTY(StatusLabel permissionLabel READ permissionLabel NOTIFY changed)
    Q_PROPERTY(QString refreshTitle READ refreshTitle NOTIFY changed)
    Q_PROPERTY(bool showsPermissionButtons READ showsPermissionButtons NOTIFY changed)
    Q_PROPERTY(QString requestPermissionTitle READ requestPermissionTitle NOTIFY changed)
    Q_PROPERTY(QString openSystemSettingsTitle READ openSystemSettingsTitle NOTIFY changed)

    Q_PROPERTY(QString monitoringTitle READ monitoringTitle NOTIFY changed)
    Q_PROPERTY(QString monitoringIconName READ monitoringIconName CONSTANT)
    Q_PROPERTY(StatusLabel monitoringLabel READ monitoringLabel NOTIFY changed)

    Q_PROPERTY(QString startupTitle READ startupTitle NOTIFY changed)
    Q_PROPERTY(QString startupIconName READ startupIconName CONSTANT)
    Q_PROPERTY(QString launchAtLoginTitle READ launchAtLoginTitle NOTIFY changed)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(StatusLabel launchAtLoginLabel READ launchAtLoginLabel NOTIFY changed)

    Q_PROPERTY(QString behaviorTitle READ behaviorTitle NOTIFY changed)
    Q_PROPERTY(QString behaviorIconName READ behaviorIconName CONSTANT)
    Q_PROPERTY(QString runInBackgroundTitle READ runInBackgroundTitle NOTIFY changed)
    Q_PROPERTY(bool runInBackground READ runInBackground NOTIFY changed)

    Q_PROPERTY(QString quietHoursIconName READ quietHoursIconName CONSTANT)
    Q_PROPERTY(QString quietHoursDescription READ quietHoursDescription NOTIFY changed)
    Q_PROPERTY(QString quietHoursSwitchTitle READ quietHoursSwitchTitle NOTIFY changed)
    Q_PROPERTY(QString quietHoursSummary READ quietHoursSummary NOTIFY changed)
    Q_PROPERTY(QColor quietHoursSummaryColor READ quietHoursSummaryColor NOTIFY changed)

    Q_PROPERTY(QString updateTitle READ updateTitle NOTIFY changed)
    Q_PROPERTY(QString updateIconName READ updateIconName CONSTANT)
    Q_PROPERTY(QString updateDescription READ updateDescription NOTIFY changed)
    Q_PROPERTY(QString checkForUpdatesTitle READ checkForUpdatesTitle NOTIFY changed)

public:
    // The context goes straight to the base class. The update check is not part of it and needs
    // its own call to setUpdateCheck.
    Q_INVOKABLE explicit SystemSettingsPresenter(PresenterContext *context);

    // The user-initiated update check of the application's updater.
    void setUpdateCheck(std::function<void()> check);

    // Titles take part in changed although they have no setter, because their text is looked up
    // anew at each read.
    QString permissionsTitle() const;
    QString permissionsIconName() const;
    // Symbol, text and colour come back as one value, so a binding can't combine the text of one
    // state with the colour of another.
    StatusLabel permissionLabel() const;
    QString refreshTitle() const;
    // The request and settings buttons, only while the permission is missing.
    bool showsPermissionButtons() const;
    QString requestPermissionTitle() const;
    QString openSystemSettingsTitle() const;

    QString monitoringTitle() const;
    QString monitoringIconName() const;
    // Follows whether keys are being monitored, not the permission, so the two cards can show
    // different outcomes.
    StatusLabel monitoringLabel() const;

    QString startupTitle() const;
    QString startupIconName() const;
    QString launchAtLoginTitle() const;
    // Reads the stored setting, the same field that setLaunchAtLogin writes.
    bool launchAtLogin() const;
    // The login item as the system reports it, which may differ from the switch.
    StatusLabel launchAtLoginLabel() const;

    QString behaviorTitle() const;
    QString behaviorIconName() const;
    QString runInBackgroundTitle() const;
    bool runInBackground() const;

    QString quietHoursIconName() const;
    QString quietHoursDescription() const;
    QString quietHoursSwitchTitle() const;
    QString quietHoursSummary() const;
    // Has three outcomes: off, on but outside the quiet period, and on within it.
    QColor quietHoursSummaryColor() const;

    QString updateTitle() const;
    QString updateIconName() const;
    QString updateDescription() const;
    QString checkForUpdatesTitle() const;

    // Reads the permission, the login item and monitoring once: no retry, no guide.
    Q_INVOKABLE void refresh();
    // Returns no result; the outcome is visible only through permissionLabel and
    // showsPermissionButtons once they are read again.
    Q_INVOKABLE void requestPermission();
    Q_INVOKABLE void openSystemSettings();
    // Changes this one field and leaves the rest of the settings as they are, like
    // setRunInBackground.
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    Q_INVOKABLE void setRunInBackground(bool on);
    Q_INVOKABLE void checkForUpdates();

private:
    // Empty until setUpdateCheck is called. Anything the callback refers to must stay alive for as
    // long as it is held here.
    std::function<void()> updateCheck;
};
