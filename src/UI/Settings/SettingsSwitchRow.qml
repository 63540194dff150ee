import QtQuick
import QtQuick.Layouts
import Thrumwicks

// A switch of the settings window: its label, then the switch at the row's end,
// in the glass accent.
RowLayout {
    id: row

    required property string title
    required property bool on

    signal switched(bool on)

    width: parent ? parent.width : implicitWidth

    Text {
        Layout.fillWidth: true
        text: row.title
        color: "white"
        font.pixelSize: Typography.body
        wrapMode: Text.Wrap
    }
    AccentSwitch {
        objectName: row.objectName + "Switch"
        Accessible.name: row.title
        on: row.on
        offTrack: Qt.rgba(1, 1, 1, 0.2)
        onSwitched: on => row.switched(on)
    }
}
