import QtQuick
import Thrumwicks

// The studio card's panels cross-fade over 0.15 s, eased in and out.
NumberAnimation {
    duration: 150
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeInOut
}
