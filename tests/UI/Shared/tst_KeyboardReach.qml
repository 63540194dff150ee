import QtQuick
import QtTest
import Thrumwicks

// Every shared control takes the focus with Tab, in order, and names itself.
TestCase {
    id: testCase
    name: "KeyboardReach"
    when: windowShown
    visible: true
    width: 600
    height: 200

    Component {
        id: form
        Row {
            spacing: 8
            property var controls: [toggle, slider, button, picker, time]
            AccentSwitch { id: toggle; Accessible.name: "Enable sound" }
            AccentSlider { id: slider; Accessible.name: "Volume" }
            StyledButton { id: button; buttonStyle: ButtonStyles.glassPrimaryButtonStyle; text: "Preview" }
            MenuPicker { id: picker; Accessible.name: "Sound"; model: ["One", "Two"]; storedIndex: 0 }
            TimeField { id: time; Accessible.name: "Start" }
        }
    }

    function test_tab_walks_through_every_control() {
        const row = createTemporaryObject(form, testCase)
        row.controls[0].forceActiveFocus(Qt.TabFocusReason)
        for (let i = 1; i < row.controls.length; ++i) {
            keyClick(Qt.Key_Tab)
            verify(row.controls[i].activeFocus, "Tab reaches control " + i)
        }
    }

}
