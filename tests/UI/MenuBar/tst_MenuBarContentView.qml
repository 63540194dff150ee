import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "MenuBarContentView"
    when: windowShown
    visible: true
    width: 360
    height: 320

    Component {
        id: panel
        MenuBarContentView {}
    }

    SignalSpy {
        id: dismissed
        signalName: "dismissRequested"
    }

    function init() {
        ViewRig.reset()
        dismissed.clear()
    }

    function makePanel() {
        const presenter = ViewRig.presenter("MenuBarContentPresenter")
        dismissed.target = presenter
        const view = createTemporaryObject(panel, testCase, {presenter: presenter})
        view.forceActiveFocus()
        return view
    }

    function test_the_panel_is_at_least_300_wide() {
        const view = makePanel()
        verify(view.implicitWidth >= 300)
    }

    function test_the_sound_switch_writes_at_once() {
        const view = makePanel()
        const toggle = findChild(view, "soundSwitch")
        mouseClick(toggle)
        compare(ViewRig.setting("isSoundEnabled"), false, "no later turn needed")
        compare(toggle.checked, false)
    }

    function test_tab_walks_the_controls_and_the_actions() {
        const view = makePanel()
        const names = ["soundSwitch", "volumeSlider", "soundPicker", "previewButton", "showMainWindowButton", "quitButton"]
        verify(findChild(view, names[0]).activeFocus, "the switch has the focus when the panel opens")
        for (let i = 1; i < names.length; ++i) {
            keyClick(Qt.Key_Tab)
            verify(findChild(view, names[i]).activeFocus, "Tab reaches " + names[i])
        }
        compare(findChild(view, "quitButton").Accessible.name, "Quit")
    }

    function test_keys_move_the_volume_and_choose_the_sound() {
        const view = makePanel()
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Right)
        verify(ViewRig.setting("masterVolume") > 0.4)

        keyClick(Qt.Key_Tab)
        const picker = findChild(view, "soundPicker")
        const before = ViewRig.setting("selectedSoundID")
        keyClick(Qt.Key_Space)
        tryCompare(picker.popup, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        verify(ViewRig.setting("selectedSoundID") !== before, "the pick is stored at once")
        compare(picker.displayText, picker.model[picker.storedIndex])
    }

    function test_escape_closes_the_menu_first_then_the_panel() {
        const view = makePanel()
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        const picker = findChild(view, "soundPicker")
        keyClick(Qt.Key_Space)
        tryCompare(picker.popup, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(picker.popup, "opened", false)
        compare(dismissed.count, 0)
        keyClick(Qt.Key_Escape)
        compare(dismissed.count, 1)
    }

    function test_the_menu_stays_inside_the_panel() {
        const view = makePanel()
        // The panel's window is as large as the panel.
        testCase.width = view.width
        testCase.height = view.height
        const picker = findChild(view, "soundPicker")
        picker.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(picker.popup, "opened", true)
        const menu = picker.popup.background
        const top = menu.mapToItem(null, 0, 0).y
        verify(top >= 0, "top " + top)
        verify(top + menu.height <= view.height, "bottom " + (top + menu.height) + " of " + view.height)
        testCase.width = 360
        testCase.height = 320
    }
}
