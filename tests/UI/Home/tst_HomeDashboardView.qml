import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "HomeDashboardView"
    when: windowShown
    visible: true
    width: 1240
    height: 820

    Component {
        id: dashboard
        HomeDashboardView {
            anchors.fill: parent
        }
    }

    function init() {
        failOnWarning(/Failed to get image from provider/)
        ViewRig.reset()
        testCase.width = 1240
        testCase.height = 820
    }

    function makeDashboard() {
        const view = createTemporaryObject(dashboard, testCase, {presenter: ViewRig.presenter("HomeDashboardPresenter")})
        verify(view)
        waitForRendering(view)
        return view
    }

    function part(view, name) {
        const item = findChild(view, name)
        verify(item, name)
        return item
    }

    // A later opening, so the first-run guide is out of the way.
    function denyPermission() {
        ViewRig.setSetting("hasShownInitialPermissionPrompt", true)
        ViewRig.setPermissionGranted(false)
    }

    function test_monitoring_switch_without_permission_stays_off_and_opens_the_guide() {
        ViewRig.setSetting("isSoundEnabled", false)
        denyPermission()
        ViewRig.runPosted()
        const view = makeDashboard()
        const monitoring = part(view, "monitoringSwitch")
        verify(!view.presenter.guideShown)

        mouseClick(monitoring)
        compare(ViewRig.runPosted(), 0, "nothing is written")
        compare(monitoring.checked, false)
        compare(ViewRig.setting("isSoundEnabled"), false)
        verify(view.presenter.guideShown)
        compare(part(view, "guideTitle").text, "Input Monitoring Needed")
        compare(part(view, "guideSecondaryButton").text, "Cancel")
        tryCompare(part(view, "guideOverlay"), "opacity", 1)
    }

    function test_the_first_opening_without_permission_shows_the_guide_once() {
        ViewRig.setPermissionGranted(false)
        let view = makeDashboard()
        verify(view.presenter.guideShown)
        compare(part(view, "guideTitle").text, "Enable Input Monitoring to Get Started")
        compare(ViewRig.setting("hasShownInitialPermissionPrompt"), true)
        view.destroy()
        view = makeDashboard()
        verify(!view.presenter.guideShown)
    }

    function test_a_scrim_click_closes_the_guide_and_requests_nothing() {
        denyPermission()
        const view = makeDashboard()
        mouseClick(part(view, "requestPermissionButton"))
        verify(view.presenter.guideShown)
        tryCompare(part(view, "guideOverlay"), "opacity", 1)

        const card = part(view, "guideCard")
        mouseClick(card, 10, 10)
        verify(view.presenter.guideShown, "a click on the card keeps it open")
        // Outside the card, near the window's corner.
        mouseClick(view, 8, 8)
        verify(!view.presenter.guideShown)
        tryCompare(part(view, "guideOverlay"), "visible", false)
    }

    function test_escape_closes_the_guide_and_tab_stays_in_it() {
        denyPermission()
        const view = makeDashboard()
        const request = part(view, "requestPermissionButton")
        request.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(view.presenter.guideShown)
        const authorize = part(view, "guideAuthorizeButton")
        verify(authorize.activeFocus)

        const card = part(view, "guideCard")
        for (let i = 0; i < 6; ++i) {
            keyClick(Qt.Key_Tab)
            let inside = false
            for (let item = testCase.Window.window.activeFocusItem; item; item = item.parent)
                inside = inside || item === card
            verify(inside, "Tab " + (i + 1) + " stays in the guide, not on " + testCase.Window.window.activeFocusItem)
        }
        keyClick(Qt.Key_Escape)
        verify(!view.presenter.guideShown)
        tryVerify(() => request.activeFocus, 1000, "the focus goes back to the button that opened it")
    }

    function test_each_opening_starts_on_the_primary_button_and_keeps_the_ring_in_sight() {
        denyPermission()
        const view = makeDashboard()
        const request = part(view, "requestPermissionButton")
        const authorize = part(view, "guideAuthorizeButton")
        request.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(authorize.activeFocus)
        verify(authorize.visualFocus, "opened from the keyboard, the ring shows")
        keyClick(Qt.Key_Tab)
        verify(part(view, "guideCloseButton").activeFocus)
        keyClick(Qt.Key_Escape)
        tryVerify(() => request.activeFocus, 1000)
        verify(request.visualFocus, "back on the card, the ring shows")

        keyClick(Qt.Key_Space)
        verify(authorize.activeFocus, "not the close button that had the focus when it closed")
    }

    function test_a_refresh_that_finds_the_permission_moves_the_focus_on() {
        denyPermission()
        const view = makeDashboard()
        const refresh = part(view, "refreshButton")
        refresh.forceActiveFocus(Qt.TabFocusReason)
        ViewRig.setPermissionGranted(true)
        verify(!refresh.visible)
        const launchAtLogin = part(view, "launchAtLoginSwitch")
        verify(launchAtLogin.activeFocus, "not " + testCase.Window.window.activeFocusItem)
        verify(launchAtLogin.visualFocus)
        keyClick(Qt.Key_Tab)
        verify(part(view, "quietHoursSwitch").activeFocus)
    }

    function test_go_authorize_closes_then_requests() {
        ViewRig.setPermissionGranted(false)
        const view = makeDashboard()
        tryCompare(part(view, "guideOverlay"), "opacity", 1)
        mouseClick(part(view, "guideAuthorizeButton"))
        verify(!view.presenter.guideShown)
        ViewRig.advance(1150)
        verify(!view.presenter.guideShown, "it does not open again by itself")
    }

    function test_tab_reaches_every_sidebar_control_in_order() {
        ViewRig.setSetting("isDoNotDisturbEnabled", true)
        denyPermission()
        const view = makeDashboard()
        const expected = ["monitoringSwitch", "requestPermissionButton", "refreshButton", "launchAtLoginSwitch",
                          "quietHoursSwitch", "quietStartField", "quietEndField", "appearanceSwitcher",
                          "languageSwitcher"]
        const owners = expected.map(name => part(view, name))
        owners[0].forceActiveFocus(Qt.TabFocusReason)
        const reached = [expected[0]]
        for (let i = 0; i < 16 && reached.length < expected.length; ++i) {
            keyClick(Qt.Key_Tab)
            let item = testCase.Window.window.activeFocusItem
            while (item && owners.indexOf(item) < 0)
                item = item.parent
            verify(item, "Tab " + (i + 1) + " stays in the sidebar")
            const name = expected[owners.indexOf(item)]
            if (name !== reached[reached.length - 1])
                reached.push(name)
        }
        compare(reached, expected)
    }

    function test_the_pill_moves_only_after_the_queued_write() {
        const view = makeDashboard()
        const switcher = part(view, "appearanceSwitcher")
        const pill = findChild(switcher, "selectionPill")
        const startX = pill.x

        ViewRig.reassignSettings()
        verify(!switcher.moving, "an equal record moves nothing")

        mouseClick(findChild(switcher, "segment2"))
        compare(ViewRig.setting("preferredAppearance"), "system")
        verify(!switcher.moving)
        compare(pill.x, startX)

        compare(ViewRig.runPosted(), 1)
        compare(ViewRig.setting("preferredAppearance"), "dark")
        verify(switcher.moving)
        tryCompare(switcher, "moving", false)
        verify(pill.x > startX)
    }

    function test_a_tap_on_the_selected_segment_writes_and_starts_nothing() {
        const view = makeDashboard()
        const switcher = part(view, "languageSwitcher")
        const saves = ViewRig.saveCount
        mouseClick(findChild(switcher, "segment0"))
        compare(ViewRig.runPosted(), 0)
        compare(ViewRig.saveCount, saves)
        verify(!switcher.moving)
    }

    function test_colours_worked_out_from_the_theme_follow_its_cross_fade() {
        const view = makeDashboard()
        const rowFill = part(view, "monitoringRowFill")
        ViewRig.setDesktopDark(true)
        // The dark set's card fill, white at 0.05, and surface fill, white at 0.08.
        tryVerify(() => Qt.colorEqual(view.colors.cardFill, Qt.rgba(1, 1, 1, 0.05)), 1000)
        tryVerify(() => Qt.colorEqual(rowFill.color, Qt.rgba(1, 1, 1, 0.08)), 1000,
                  "the presenter's own colours end on the dark set too")
    }

    function test_the_sidebar_stays_250_wide() {
        const view = makeDashboard()
        const sidebar = part(view, "sidebarColumn")
        const centre = part(view, "centerColumn")
        for (const size of [[1120, 820], [1240, 820], [1800, 1000], [900, 600]]) {
            testCase.width = size[0]
            testCase.height = size[1]
            waitForRendering(view)
            compare(sidebar.width, 250, "at " + size)
            // Extra width goes to the centre, never below the content's minimum.
            compare(centre.width, Math.max(size[0], 1120) - 24 - 14 - 250, "at " + size)
            compare(sidebar.height, Math.max(size[1], 820) - 24, "at " + size)
            compare(centre.height, sidebar.height)
        }
        verify(part(view, "dashboardScroller").interactive, "a small window scrolls")
    }

    function test_a_control_reached_with_tab_in_a_small_window_scrolls_into_sight() {
        testCase.width = 900
        testCase.height = 600
        const view = makeDashboard()
        const scroller = part(view, "dashboardScroller")
        const language = findChild(part(view, "languageSwitcher"), "segment1")
        compare(scroller.contentY, 0)
        findChild(part(view, "appearanceSwitcher"), "segment2").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(language.activeFocus)
        const box = language.mapToItem(scroller, 0, 0, language.width, language.height)
        verify(box.y >= 0 && box.y + box.height <= scroller.height, "the segment is in sight")
    }

    function test_the_time_fields_exist_only_while_quiet_hours_are_on() {
        const view = makeDashboard()
        compare(findChild(view, "quietStartField"), null)
        compare(findChild(view, "quietEndField"), null)

        mouseClick(part(view, "quietHoursSwitch"))
        compare(findChild(view, "quietStartField"), null, "not before the write lands")
        ViewRig.runPosted()
        verify(findChild(view, "quietStartField"))
        verify(findChild(view, "quietEndField"))
        compare(findChild(view, "quietStartField").hour, 22)
        compare(part(view, "quietHoursSummary").text, "Keyboard sounds are muted daily from 10:00 PM to 8:00 AM.")

        mouseClick(part(view, "quietHoursSwitch"))
        ViewRig.runPosted()
        tryVerify(() => findChild(view, "quietStartField") === null, 1000, "removed once they have faded")
        compare(part(view, "quietHoursSummary").text, "Off")
    }

    function test_a_picked_time_is_stored_as_minutes() {
        ViewRig.setSetting("isDoNotDisturbEnabled", true)
        const view = makeDashboard()
        const start = part(view, "quietStartField")
        start.edited(7, 45)
        ViewRig.runPosted()
        compare(ViewRig.setting("doNotDisturbStartMinutes"), 465)
        compare(start.hour, 7)
        compare(start.minute, 45)
    }

    function texts(item, found) {
        if (item.visible === false)
            return found
        if (item.text !== undefined && item.font !== undefined && item.text !== "")
            found.push(item)
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            texts(children[i], found)
        return found
    }

    function test_a_language_change_relabels_every_text() {
        denyPermission()
        ViewRig.setSetting("isDoNotDisturbEnabled", true)
        const view = makeDashboard()
        view.presenter.sidebar.requestPermission()
        tryCompare(part(view, "guideOverlay"), "opacity", 1)
        const items = texts(view, [])
        const english = items.map(item => item.text)
        verify(english.includes("Request Permission"))
        verify(english.includes("Go Authorize"))

        ViewRig.setSetting("preferredLanguage", "zh-Hans")
        waitForRendering(view)
        // The same in both languages: the application's name, the language
        // names, figures and times of day.
        const same = /^(Thrumwicks|English|中文|[\d%: ]*)$/
        for (let i = 0; i < items.length; ++i) {
            if (same.test(english[i]) || !items[i].visible)
                continue
            verify(items[i].text !== english[i], "\"" + english[i] + "\" is relabelled")
        }
        compare(part(view, "guideSecondaryButton").text, "取消")
    }
}
