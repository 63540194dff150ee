import QtQuick
import QtQuick.Layouts
import Thrumwicks

// Launch at login and the daily quiet hours.
ColumnLayout {
    id: section

    required property SidebarBehaviorPresenter presenter
    required property themeColors colors

    spacing: 10

    SidebarSectionHeader {
        objectName: "behaviorHeader"
        colors: section.colors
        title: section.presenter.behaviorSectionTitle
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        SidebarToggleRow {
            Layout.fillWidth: true
            switchObjectName: "launchAtLoginSwitch"
            colors: section.colors
            dotColor: section.presenter.launchAtLoginDotColor
            title: section.presenter.launchAtLoginTitle
            isOn: section.presenter.launchAtLogin
            offTrack: section.presenter.switchOffTrack
            onSwitched: on => section.presenter.setLaunchAtLogin(on)
        }

        SidebarQuietHoursRow {
            Layout.fillWidth: true
            presenter: section.presenter
            colors: section.colors
        }
    }
}
