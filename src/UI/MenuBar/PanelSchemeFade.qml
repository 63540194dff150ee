import QtQuick
import Thrumwicks

// The tray panel's colours cross-fade when its colour scheme changes.
ColorAnimation {
    duration: Motion.schemeChange
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeInOut
}
