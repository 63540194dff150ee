import QtQuick
import Thrumwicks

// One capsule of the panel's status row.
Item {
    id: capsule

    required property statusTag tag

    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 10
    Accessible.role: Accessible.StaticText
    Accessible.name: tag.title

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: capsule.tag.fill
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: capsule.tag.title
        color: capsule.tag.foreground
        font.pixelSize: Typography.caption
        font.weight: Font.DemiBold
    }
}
