import QtQuick
import Thrumwicks

// A state of the System tab: its symbol and its text, both in its colour.
Row {
    id: label

    required property statusLabel status
    property int pixelSize: Typography.body

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: status.title

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: label.status.iconName
        color: label.status.color
        size: label.pixelSize
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: label.status.title
        color: label.status.color
        font.pixelSize: label.pixelSize
    }
}
