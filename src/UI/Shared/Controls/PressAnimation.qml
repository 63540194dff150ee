import QtQuick
import Thrumwicks

// A pressed or released button's change: ease-out over 0.12 s.
NumberAnimation {
    duration: Motion.press
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeOut
}
