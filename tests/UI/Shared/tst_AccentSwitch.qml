import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "AccentSwitch"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: quietHoursSwitch
        AccentSwitch {
            required property ProbePresenter presenter
            on: presenter.quietHoursEnabled
            onSwitched: on => presenter.setQuietHoursEnabled(on)
        }
    }

    function init() {
        ViewRig.reset()
    }

    function test_click_shows_the_stored_value_once_the_write_lands() {
        const control = createTemporaryObject(quietHoursSwitch, testCase,
                                              {presenter: ViewRig.presenter("ProbePresenter")})
        mouseClick(control)
        compare(control.checked, false, "nothing changes before the deferred write")
        compare(ViewRig.setting("isDoNotDisturbEnabled"), false)
        compare(ViewRig.runPosted(), 1)
        compare(ViewRig.setting("isDoNotDisturbEnabled"), true)
        compare(control.checked, true)
    }

    Component {
        id: soundSwitch
        AccentSwitch {
            required property ProbePresenter presenter
            on: presenter.soundEnabled
            onSwitched: on => presenter.setSoundEnabled(on)
        }
    }

    function test_an_equal_assignment_starts_no_animation() {
        const control = createTemporaryObject(soundSwitch, testCase,
                                              {presenter: ViewRig.presenter("ProbePresenter")})
        compare(control.checked, true)
        ViewRig.reassignSettings()
        ViewRig.setSetting("masterVolume", 0.9)
        verify(!control.moving)
        ViewRig.setSetting("isSoundEnabled", false)
        verify(control.moving, "a real change still animates")
    }

    function test_space_asks_for_the_other_value() {
        const control = createTemporaryObject(soundSwitch, testCase,
                                              {presenter: ViewRig.presenter("ProbePresenter")})
        control.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(ViewRig.setting("isSoundEnabled"), false)
        compare(control.checked, false)
    }
}
