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

    // The arrow keys step to the next tenth. Adding 0.1 time after time drifts
    // (0.8 + 0.1 is 0.8999999999999999, which the truncated percent shows as 89%),
    // so a step lands on the tenth itself; from between two tenths, on the next.
    function stepToTenth(direction) {
        const tenths = value * 10
        const target = (direction > 0 ? Math.min(10, Math.floor(tenths + 1e-6) + 1)
                                      : Math.max(0, Math.ceil(tenths - 1e-6) - 1)) / 10
        if (target === value)
            return
        // The template's own step moves the value without undoing the view's
        // binding of it; value plus the difference is the tenth exactly.
        stepSize = Math.abs(target - value)
        if (direction > 0)
            increase()
        else
            decrease()
        stepSize = 0
        moved()
    }
    Keys.onPressed: event => {
        const horizontal = orientation === Qt.Horizontal
        let direction = 0
        if (horizontal && (event.key === Qt.Key_Right || event.key === Qt.Key_Left))
            direction = (event.key === Qt.Key_Right) !== mirrored ? 1 : -1
        else if (!horizontal && (event.key === Qt.Key_Up || event.key === Qt.Key_Down))
            direction = event.key === Qt.Key_Up ? 1 : -1
        if (direction === 0)
            return
        event.accepted = true
        stepToTenth(direction)
    }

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
