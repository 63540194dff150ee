import QtQuick
import QtQuick.Layouts
import Thrumwicks

// A captioned switch row of the sidebar with a coloured dot.
Item {
    id: row

    required property themeColors colors
    required property color dotColor
    required property string title
    required property bool isOn
    required property color offTrack
    property alias switchObjectName: toggle.objectName

    signal switched(bool on)

    implicitHeight: content.implicitHeight + 18

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: row.colors.surfaceFill
        Accessible.ignored: true
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Rectangle {
            width: 7
            height: 7
            radius: 3.5
            color: row.dotColor
            Accessible.ignored: true
        }

        Text {
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: Typography.subheadline
            font.weight: Font.DemiBold
            color: row.colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }

        AccentSwitch {
            id: toggle
            Accessible.name: row.title
            on: row.isOn
            offTrack: row.offTrack
            onSwitched: on => row.switched(on)
        }
    }
}
