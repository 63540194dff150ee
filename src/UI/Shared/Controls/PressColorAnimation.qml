import QtQuick
import Thrumwicks

// A pressed or released button's colour change: ease-out over 0.12 s.
ColorAnimation {
    duration: Motion.press
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeOut
}
