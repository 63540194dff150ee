import QtQuick
import Thrumwicks

// The keyboard-focus outline around a control's shape, shown only when the
// focus came from the keyboard.
Rectangle {
    required property Item target
    // The corner radius of the shape it surrounds.
    property real shapeRadius: 0

    anchors.fill: parent
    anchors.margins: -3
    radius: shapeRadius + 3
    color: "transparent"
    border.width: 2
    border.color: GlassPalette.accent
    visible: target.visualFocus
    Accessible.ignored: true
}
