import QtQuick
import QtQuick.Templates as T
import Thrumwicks

// An on/off switch that shows the stored value it is given (bind `on`) and never
// its own: a click or Space asks for the other value through switched(), and the
// knob moves when the stored value changes.
T.Switch {
    id: control

    // The stored value.
    property bool on: false

    // The accent of the track while on.
    property color accent: GlassPalette.accent
    // The track while off; views on a dark surface pass a lighter one.
    property color offTrack: Qt.rgba(0, 0, 0, 0.12)

    // Whether the knob is on its way to the stored value.
    readonly property bool moving: knobMotion.running

    signal switched(bool on)

    checked: on
    focusPolicy: Qt.StrongFocus
    implicitWidth: 38
    implicitHeight: 22
    padding: 0
    // A toggle turns the template's own state; put the stored value back, then ask.
    onToggled: {
        const wanted = checked
        checked = Qt.binding(() => control.on)
        switched(wanted)
    }

    indicator: Rectangle {
        implicitWidth: control.implicitWidth
        implicitHeight: control.implicitHeight
        radius: height / 2
        color: control.checked ? control.accent : control.offTrack
        Behavior on color {
            ColorAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut }
        }

        // Around the track, where it shows whether the switch is on or off.
        FocusRing {
            target: control
            shapeRadius: height / 2
        }

        Rectangle {
            id: knob
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "white"
            Behavior on x {
                NumberAnimation {
                    id: knobMotion
                    duration: 200
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.easeInOut
                }
            }
        }
    }
}
