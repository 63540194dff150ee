import QtQuick
import QtTest
import Thrumwicks

TestCase {
    id: testCase
    name: "MenuPicker"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: picker
        MenuPicker {
            // The stored choice; it changes only when the test says so.
            property int stored: 1
            property var chosen: []
            model: ["Alpha", "Beta", "Gamma"]
            storedIndex: stored
            onActivated: index => chosen.push(index)
        }
    }

    function test_a_choice_is_asked_for_and_the_stored_one_stays_shown() {
        const control = createTemporaryObject(picker, testCase)
        control.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(control.popup, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(control.chosen, [2])
        compare(control.displayText, "Beta", "nothing was stored yet")
        control.stored = 0
        compare(control.displayText, "Alpha", "the stored choice, not the picked one")
    }

    function test_a_change_of_the_stored_choice_asks_for_nothing() {
        const control = createTemporaryObject(picker, testCase)
        control.stored = 2
        compare(control.displayText, "Gamma")
        compare(control.chosen, [])
    }
}
