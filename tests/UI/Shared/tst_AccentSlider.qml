import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "AccentSlider"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: volumeSlider
        AccentSlider {
            required property ProbePresenter presenter
            width: 200
            value: presenter.volume
            onMoved: presenter.setVolume(value)
        }
    }

    function init() {
        ViewRig.reset()
    }

    function test_a_drag_writes_the_volume() {
        const slider = createTemporaryObject(volumeSlider, testCase,
                                             {presenter: ViewRig.presenter("ProbePresenter")})
        const saves = ViewRig.saveCount
        mouseDrag(slider, slider.handle.x + 8, slider.height / 2, 200, 0)
        compare(ViewRig.setting("masterVolume"), 1)
        verify(ViewRig.saveCount > saves)
    }

    function test_a_change_of_the_model_moves_the_knob_and_writes_nothing() {
        const presenter = ViewRig.presenter("ProbePresenter")
        const slider = createTemporaryObject(volumeSlider, testCase, {presenter: presenter})
        const movedSpy = createTemporaryObject(signalSpyComponent, testCase, {target: slider, signalName: "moved"})
        ViewRig.setSetting("masterVolume", 0.75)
        const saves = ViewRig.saveCount
        compare(slider.value, 0.75)
        compare(presenter.volumeText, "75%")
        compare(movedSpy.count, 0)
        compare(ViewRig.saveCount, saves)
    }

    function test_arrow_keys_write_through_moved() {
        const slider = createTemporaryObject(volumeSlider, testCase,
                                             {presenter: ViewRig.presenter("ProbePresenter")})
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        fuzzyCompare(ViewRig.setting("masterVolume"), 0.5, 1e-9)
    }

    function test_arrow_keys_land_on_tenths() {
        const presenter = ViewRig.presenter("ProbePresenter")
        const slider = createTemporaryObject(volumeSlider, testCase, {presenter: presenter})
        slider.forceActiveFocus()
        const shown = []
        for (let i = 0; i < 7; ++i) {
            keyClick(Qt.Key_Right)
            shown.push(presenter.volumeText)
        }
        compare(shown, ["50%", "60%", "70%", "80%", "90%", "100%", "100%"])
        compare(ViewRig.setting("masterVolume"), 1)
        for (let i = 0; i < 10; ++i)
            keyClick(Qt.Key_Left)
        compare(ViewRig.setting("masterVolume"), 0)

        // From between two tenths, to the next one either way.
        ViewRig.setSetting("masterVolume", 0.45)
        keyClick(Qt.Key_Right)
        compare(ViewRig.setting("masterVolume"), 0.5)
        ViewRig.setSetting("masterVolume", 0.45)
        keyClick(Qt.Key_Left)
        compare(ViewRig.setting("masterVolume"), 0.4)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
