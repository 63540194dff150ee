import QtQuick
import Qt5Compat.GraphicalEffects
import Thrumwicks

// The application icon of the panel's header: 36 × 36, clipped to a rounded
// square with a hairline around it.
Item {
    id: frame

    property string iconName
    property color stroke

    implicitWidth: 36
    implicitHeight: 36
    Accessible.ignored: true

    SymbolIcon {
        id: icon
        anchors.fill: parent
        name: frame.iconName
        size: 36
        visible: false
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: 9
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: icon
        maskSource: shape
    }
    Rectangle {
        anchors.fill: parent
        radius: 9
        color: "transparent"
        border.width: 1
        border.color: frame.stroke
    }
}
