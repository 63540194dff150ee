import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "SettingsView"
    when: windowShown
    visible: true
    width: 660
    height: 520

    Component {
        id: settings
        SettingsView {
            anchors.fill: parent
        }
    }

    function init() {
        ViewRig.reset()
    }

    function makeWindow() {
        return createTemporaryObject(settings, testCase, {presenter: ViewRig.presenter("SettingsPresenter")})
    }

    function showSystemTab(view) {
        mouseClick(findChild(view, "systemTab"))
        tryVerify(() => findChild(view, "refreshButton").visible)
    }

    function test_sound_tab_first_and_its_switch_writes_at_once() {
        const view = makeWindow()
        const toggle = findChild(view, "soundEnabledSwitch")
        verify(toggle.visible)
        mouseClick(toggle)
        compare(ViewRig.setting("isSoundEnabled"), false)
    }

    function test_the_system_tab_by_keyboard() {
        const view = makeWindow()
        findChild(view, "soundTab").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        verify(findChild(view, "systemTab").activeFocus)
        keyClick(Qt.Key_Space)
        tryVerify(() => findChild(view, "refreshButton").visible)
    }

    function test_permission_buttons_only_while_missing() {
        const view = makeWindow()
        showSystemTab(view)
        verify(!findChild(view, "requestPermissionButton").visible)
        ViewRig.setPermissionGranted(false)
        verify(findChild(view, "requestPermissionButton").visible)
        verify(findChild(view, "openSystemSettingsButton").visible)
    }

    function test_quiet_hours_land_on_a_later_turn() {
        const view = makeWindow()
        showSystemTab(view)
        const toggle = findChild(view, "quietHoursSwitch")
        toggle.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(toggle.checked, false, "the old value until the write lands")
        compare(ViewRig.runPosted(), 1)
        compare(toggle.checked, true)

        const start = findChild(view, "startTimeField")
        start.forceActiveFocus()
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_7)
        compare(ViewRig.setting("doNotDisturbStartMinutes"), 1320)
        ViewRig.runPosted()
        compare(ViewRig.setting("doNotDisturbStartMinutes"), 19 * 60, "07 typed into the hour keeps PM")
    }

    function test_a_focused_card_is_scrolled_into_view() {
        testCase.height = 420
        const view = makeWindow()
        showSystemTab(view)
        const button = findChild(view, "checkForUpdatesButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        const top = button.mapToItem(view, 0, 0).y
        verify(top + button.height <= view.height, "the button is in sight")
        testCase.height = 520
    }
}
