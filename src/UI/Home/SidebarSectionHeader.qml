import QtQuick
import Thrumwicks

// A sidebar section's title in capitals after a small bar.
Item {
    id: header

    required property themeColors colors
    required property string title

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight

    Row {
        id: row
        x: 4
        spacing: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 2
            radius: 1
            color: header.colors.sectionHeaderBar
            Accessible.ignored: true
        }

        Text {
            text: header.title
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: header.colors.textTertiary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
}
