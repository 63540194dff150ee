import QtQuick
import QtQuick.Templates as T
import Thrumwicks

// A 0...1 slider that shows the stored value it is given. It never writes by
// itself: a drag, a click on the track or an arrow key emits moved(), and the view
// passes value to its presenter there. A change of the stored value moves the
// knob without emitting anything.
T.Slider {
    id: control

    property color tint: GlassPalette.accent
    // The unfilled part of the track.
    property color track: Qt.rgba(0, 0, 0, 0.14)

    from: 0
    to: 1
    focusPolicy: Qt.StrongFocus
    implicitWidth: 160
    implicitHeight: 20
    padding: 0

    background: Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            y: (parent.height - height) / 2
            width: parent.width
            height: 4
            radius: 2
            color: control.track
        }
        Rectangle {
            y: (parent.height - height) / 2
            width: control.handle.x + control.handle.width / 2 - control.leftPadding
            height: 4
            radius: 2
            color: control.tint
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 16
        height: 16
        radius: 8
        color: "white"
        border.width: control.visualFocus ? 2 : 0.5
        border.color: control.visualFocus ? control.tint : Qt.rgba(0, 0, 0, 0.18)
    }
}
