import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The settings window: the glass background behind two tabs, Sound and System.
Item {
    id: root

    required property SettingsPresenter presenter
    // The tab shown first, "sound" or "system".
    property string openingTab: "sound"

    implicitWidth: 620
    implicitHeight: 420
    Component.onCompleted: {
        if (openingTab === "system")
            presenter.showSystemTab()
    }

    GlassBackgroundView {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Row {
            id: tabs
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Accessible.role: Accessible.PageTabList

            SettingsTabButton {
                id: soundTabButton
                objectName: "soundTab"
                text: root.presenter.soundTabTitle
                iconName: root.presenter.soundTabIconName
                selected: root.presenter.soundTabSelected
                KeyNavigation.right: systemTabButton
                onClicked: root.presenter.showSoundTab()
            }
            SettingsTabButton {
                id: systemTabButton
                objectName: "systemTab"
                text: root.presenter.systemTabTitle
                iconName: root.presenter.systemTabIconName
                selected: root.presenter.systemTabSelected
                KeyNavigation.left: soundTabButton
                onClicked: root.presenter.showSystemTab()
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.presenter.selectedTab

            SoundSettingsView {
                presenter: root.presenter.sound
            }
            SystemSettingsView {
                presenter: root.presenter.system
            }
        }
    }
}
