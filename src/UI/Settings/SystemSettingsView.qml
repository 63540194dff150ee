import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The System tab: permission, monitoring, startup, behaviour, quiet hours and
// software update, each a glass card.
SettingsScrollPage {
    id: page

    required property SystemSettingsPresenter presenter

    GlassPanel {
        width: parent.width
        title: page.presenter.permissionsTitle
        systemImage: page.presenter.permissionsIconName

        ColumnLayout {
            width: parent.width
            spacing: 10

            RowLayout {
                SettingsStatusLabel {
                    Layout.fillWidth: true
                    status: page.presenter.permissionLabel
                }
                StyledButton {
                    objectName: "refreshButton"
                    buttonStyle: ButtonStyles.glassSecondaryButtonStyle
                    text: page.presenter.refreshTitle
                    Accessible.name: text
                    onClicked: page.presenter.refresh()
                }
            }
            RowLayout {
                visible: page.presenter.showsPermissionButtons
                spacing: 10

                StyledButton {
                    objectName: "requestPermissionButton"
                    buttonStyle: ButtonStyles.glassPrimaryButtonStyle
                    text: page.presenter.requestPermissionTitle
                    Accessible.name: text
                    onClicked: page.presenter.requestPermission()
                }
                StyledButton {
                    objectName: "openSystemSettingsButton"
                    buttonStyle: ButtonStyles.glassSecondaryButtonStyle
                    text: page.presenter.openSystemSettingsTitle
                    Accessible.name: text
                    onClicked: page.presenter.openSystemSettings()
                }
            }
        }
    }

    GlassPanel {
        width: parent.width
        title: page.presenter.monitoringTitle
        systemImage: page.presenter.monitoringIconName

        SettingsInset {
            SettingsStatusLabel {
                status: page.presenter.monitoringLabel
            }
        }
    }

    GlassPanel {
        width: parent.width
        title: page.presenter.startupTitle
        systemImage: page.presenter.startupIconName

        Column {
            width: parent.width
            spacing: 10

            SettingsSwitchRow {
                objectName: "launchAtLogin"
                title: page.presenter.launchAtLoginTitle
                on: page.presenter.launchAtLogin
                onSwitched: on => page.presenter.setLaunchAtLogin(on)
            }
            SettingsInset {
                SettingsStatusLabel {
                    status: page.presenter.launchAtLoginLabel
                }
            }
        }
    }

    GlassPanel {
        width: parent.width
        title: page.presenter.behaviorTitle
        systemImage: page.presenter.behaviorIconName

        SettingsSwitchRow {
            objectName: "runInBackground"
            title: page.presenter.runInBackgroundTitle
            on: page.presenter.runInBackground
            onSwitched: on => page.presenter.setRunInBackground(on)
        }
    }

    GlassPanel {
        width: parent.width
        title: page.presenter.quietHoursTitle
        systemImage: page.presenter.quietHoursIconName

        Column {
            width: parent.width
            spacing: 12

            Text {
                width: parent.width
                text: page.presenter.quietHoursDescription
                color: Qt.rgba(1, 1, 1, 0.72)
                font.pixelSize: Typography.caption
                wrapMode: Text.Wrap
            }
            SettingsSwitchRow {
                objectName: "quietHours"
                title: page.presenter.quietHoursSwitchTitle
                on: page.presenter.quietHoursEnabled
                onSwitched: on => page.presenter.setQuietHoursEnabled(on)
            }
            Row {
                width: parent.width
                spacing: 10

                SettingsTimeField {
                    objectName: "startTime"
                    width: (parent.width - 10) / 2
                    title: page.presenter.startTitle
                    hour: page.presenter.startHour
                    minute: page.presenter.startMinute
                    use24Hour: page.presenter.uses24HourClock
                    onEdited: (hour, minute) => page.presenter.setQuietHoursStart(hour, minute)
                }
                SettingsTimeField {
                    objectName: "endTime"
                    width: (parent.width - 10) / 2
                    title: page.presenter.endTitle
                    hour: page.presenter.endHour
                    minute: page.presenter.endMinute
                    use24Hour: page.presenter.uses24HourClock
                    onEdited: (hour, minute) => page.presenter.setQuietHoursEnd(hour, minute)
                }
            }
            SettingsInset {
                id: summaryInset
                Text {
                    width: Math.min(implicitWidth, summaryInset.availableWidth - 20)
                    text: page.presenter.quietHoursSummary
                    color: page.presenter.quietHoursSummaryColor
                    font.pixelSize: Typography.caption
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    GlassPanel {
        width: parent.width
        title: page.presenter.updateTitle
        systemImage: page.presenter.updateIconName

        Column {
            width: parent.width
            spacing: 10

            Text {
                width: parent.width
                text: page.presenter.updateDescription
                color: Qt.rgba(1, 1, 1, 0.72)
                font.pixelSize: Typography.caption
                wrapMode: Text.Wrap
            }
            StyledButton {
                objectName: "checkForUpdatesButton"
                buttonStyle: ButtonStyles.glassSecondaryButtonStyle
                text: page.presenter.checkForUpdatesTitle
                Accessible.name: text
                onClicked: page.presenter.checkForUpdates()
            }
        }
    }
}
