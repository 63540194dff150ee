import QtQuick
import QtQuick.Layouts
import QtTest
import Thrumwicks

TestCase {
    id: testCase
    name: "StyledButton"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Component {
        id: primary
        StyledButton { buttonStyle: ButtonStyles.dashboardPrimaryButtonStyle; text: "Go Authorize" }
    }
    Component {
        id: quit
        StyledButton {
            buttonStyle: ButtonStyles.menuBarQuitButtonStyle
            text: "A label far longer than the square"
        }
    }
    Component {
        id: sidebarRow
        RowLayout {
            width: 240
            property alias button: wide
            StyledButton { id: wide; buttonStyle: ButtonStyles.sidebarActionButtonStyle; text: "Go" }
            StyledButton { Layout.fillWidth: false; Layout.preferredWidth: 46; buttonStyle: ButtonStyles.sidebarActionButtonStyle; text: "R" }
        }
    }

    function test_pressing_eases_to_the_pressed_scale_and_back() {
        const button = createTemporaryObject(primary, testCase)
        mousePress(button)
        compare(button.scale, 1, "the change is animated, not immediate")
        tryCompare(button, "scale", 0.98, 500)
        mouseRelease(button)
        tryCompare(button, "scale", 1, 500)
    }

    function test_the_label_is_the_styles_white() {
        const button = createTemporaryObject(primary, testCase)
        compare(button.contentItem.color, Qt.color("white"))
    }

    function test_the_quit_button_is_square_whatever_its_label() {
        const button = createTemporaryObject(quit, testCase)
        compare(button.width, 36)
        compare(button.height, 36)
    }

    function test_a_sidebar_action_takes_the_width_it_is_offered() {
        const row = createTemporaryObject(sidebarRow, testCase)
        verify(row.button.width > 150)
    }

    function test_space_clicks() {
        const button = createTemporaryObject(primary, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, {target: button, signalName: "clicked"})
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(spy.count, 1)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
