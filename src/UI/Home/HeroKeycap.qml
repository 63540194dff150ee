import QtQuick
import Qt5Compat.GraphicalEffects

// One key of the hero drawing: every key is 18 high, with a small soft shadow.
Item {
    id: keycap

    property color fill
    property color stroke

    implicitHeight: 18

    RectangularGlow {
        width: parent.width
        height: parent.height
        y: 2
        glowRadius: 1
        spread: 0
        cornerRadius: 6
        color: Qt.rgba(0.31, 0.36, 0.63, 0.24)
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: keycap.fill
        border.color: keycap.stroke
        border.width: 1
    }
}
