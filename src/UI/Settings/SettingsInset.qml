import QtQuick
import Thrumwicks

// The inset of the System tab: its content padded 10 on a faint rounded panel
// with a hairline. It hugs its content unless given a width; a content that
// wraps takes no more than the width there is.
Item {
    id: inset

    default property alias content: body.data
    // The widest the inset may be.
    property real availableWidth: parent ? parent.width : 0

    implicitWidth: Math.min(body.childrenRect.width + 20, availableWidth)
    implicitHeight: body.childrenRect.height + 20

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.16)
        Accessible.ignored: true
    }
    Item {
        id: body
        x: 10
        y: 10
        width: inset.width - 20
        height: childrenRect.height
    }
}
