import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "TimeField"
    when: windowShown
    visible: true
    width: 300
    height: 100

    // A field whose stored time takes what it asks for at once.
    Component {
        id: immediateField
        TimeField {
            property var asked: []
            onEdited: (h, m) => { asked.push([h, m]); hour = h; minute = m }
        }
    }
    // One over the deferred write of the quiet-hours start.
    Component {
        id: deferredField
        TimeField {
            required property ProbePresenter presenter
            use24Hour: true
            hour: Math.floor(presenter.quietHoursStartMinutes / 60)
            minute: presenter.quietHoursStartMinutes % 60
            onEdited: (h, m) => presenter.setQuietHoursStart(h, m)
        }
    }

    function init() {
        ViewRig.reset()
    }

    function last(field) {
        return field.asked[field.asked.length - 1]
    }

    function test_typing_seven_forty_five() {
        const field = createTemporaryObject(immediateField, testCase, {hour: 0, minute: 0})
        field.forceActiveFocus()
        keyClick("7")
        keyClick(Qt.Key_Right)
        keyClick("4")
        keyClick("5")
        compare(last(field), [7, 45])
        compare(field.Accessible.description, "7:45 AM")
    }

    function test_arrows_reach_twenty_three_fifty_nine() {
        const field = createTemporaryObject(immediateField, testCase, {hour: 0, minute: 0, use24Hour: true})
        field.forceActiveFocus()
        keyClick(Qt.Key_Down)          // the hour wraps below midnight
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Down)          // and the minute below the hour
        compare(last(field), [23, 59])
        compare(field.Accessible.description, "23:59")
    }

    function test_the_period_segment_moves_by_twelve_hours() {
        const field = createTemporaryObject(immediateField, testCase, {hour: 11, minute: 59})
        field.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick("p")
        compare(last(field), [23, 59])
        keyClick("p")
        compare(field.asked.length, 1, "already PM: nothing to ask")
        keyClick(Qt.Key_Up)
        compare(last(field), [11, 59])
    }

    function test_typed_twelve_on_the_twelve_hour_clock() {
        const field = createTemporaryObject(immediateField, testCase, {hour: 15, minute: 0})
        field.forceActiveFocus()
        keyClick("1")
        keyClick("2")
        compare(last(field), [12, 0], "12 PM is noon")
    }

    function test_the_wheel_steps_the_segment_under_it() {
        const field = createTemporaryObject(immediateField, testCase, {hour: 8, minute: 30})
        mouseWheel(field, 2, field.height / 2, 0, 120)
        compare(last(field), [9, 30])
    }

    function test_a_deferred_write_shows_the_old_time_until_it_lands() {
        const field = createTemporaryObject(deferredField, testCase,
                                            {presenter: ViewRig.presenter("ProbePresenter")})
        compare(field.Accessible.description, "22:00")
        field.forceActiveFocus()
        keyClick("0")
        keyClick("7")
        compare(field.hour, 22)
        ViewRig.runPosted()
        compare(field.hour, 7)
        compare(ViewRig.setting("doNotDisturbStartMinutes"), 420)
    }
}
