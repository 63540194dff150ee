import QtQuick
import Thrumwicks

// One segment of TimeField: a focusable number that steps with the arrow keys and
// the wheel and reports typed digits and letters.
Item {
    id: segment

    property alias text: label.text
    property color textColor: "black"
    property color focusColor: GlassPalette.accent
    property int pixelSize: Typography.body

    signal step(int delta)
    signal digit(string digit)
    signal letter(string letter)

    implicitWidth: label.implicitWidth + 4
    implicitHeight: label.implicitHeight + 2
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.description: text
    Accessible.focusable: true

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: segment.activeFocus ? segment.focusColor : "transparent"
        Accessible.ignored: true
    }
    Text {
        id: label
        anchors.centerIn: parent
        color: segment.activeFocus ? "white" : segment.textColor
        font.pixelSize: segment.pixelSize
        Accessible.ignored: true
    }

    Keys.onUpPressed: step(1)
    Keys.onDownPressed: step(-1)
    Keys.onPressed: event => {
        if (event.text.length === 1 && event.text >= "0" && event.text <= "9") {
            digit(event.text)
            event.accepted = true
        } else if (event.text.length === 1 && /[A-Za-z]/.test(event.text)) {
            letter(event.text)
            event.accepted = true
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: segment.forceActiveFocus(Qt.MouseFocusReason)
        onWheel: wheel => segment.step(wheel.angleDelta.y > 0 ? 1 : -1)
    }
}
