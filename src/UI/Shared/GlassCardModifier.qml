import QtQuick
import Qt5Compat.GraphicalEffects
import Thrumwicks

// The glass card's chrome, placed behind the card's content and filling it: a
// translucent white gradient, a hairline and a soft shadow.
Item {
    property real cornerRadius: 22

    Accessible.ignored: true

    RectangularGlow {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: -10
        glowRadius: 20
        spread: 0
        cornerRadius: parent.cornerRadius + glowRadius
        color: Qt.rgba(0, 0, 0, 0.28)
    }

    GradientRectangle {
        anchors.fill: parent
        radius: parent.cornerRadius
        startColor: Qt.rgba(1, 1, 1, 0.17)
        endColor: Qt.rgba(1, 1, 1, 0.09)
        startPoint: Qt.point(0, 0)
        endPoint: Qt.point(1, 1)
        strokeColor: Qt.rgba(1, 1, 1, 0.26)
        strokeWidth: 1
    }
}
