import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "MainSoundStudioCard"
    when: windowShown
    visible: true
    // The studio card's share of the centre column at the window's minimum size.
    width: 804
    height: 540

    Component {
        id: studioCard
        MainSoundStudioCard {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: soundTile
        DashboardSoundTile {
            theme: ViewRig.presenter("SoundStudioPresenter").theme
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function init() {
        ViewRig.reset()
        failOnWarning(/Failed to get image from provider/)
    }

    function makeCard() {
        const card = createTemporaryObject(studioCard, testCase, {presenter: ViewRig.presenter("SoundStudioPresenter")})
        waitForRendering(card)
        return card
    }

    function test_a_tab_change_fades_the_panels_and_the_hidden_one_adds_no_height() {
        const card = makeCard()
        const area = findChild(card, "panelArea")
        const keySounds = findChild(card, "keySoundPanel")
        const specialKeys = findChild(card, "specialKeyPanel")
        compare(area.contentHeight, keySounds.implicitHeight)
        verify(!specialKeys.visible)

        mouseClick(findChild(card, "soundConfigTab1"))
        // The panels cross-fade; the scroll height is the new panel's at once.
        verify(findChild(keySounds, "keySoundPanelFade").running)
        verify(findChild(specialKeys, "specialKeyPanelFade").running)
        compare(area.contentHeight, specialKeys.implicitHeight)
        verify(specialKeys.implicitHeight < keySounds.implicitHeight)
        tryCompare(keySounds, "visible", false)
        compare(specialKeys.opacity, 1)

        // The selected tab again: nothing moves.
        mouseClick(findChild(card, "soundConfigTab1"))
        verify(!findChild(keySounds, "keySoundPanelFade").running)
        verify(!keySounds.visible)
        compare(specialKeys.opacity, 1)
    }

    function showSpecialKeys(card) {
        card.presenter.selectSoundConfigTab(1)
        tryCompare(findChild(card, "specialKeyPanel"), "opacity", 1)
    }

    function test_one_accordion_row_is_open_at_a_time() {
        const card = makeCard()
        showSpecialKeys(card)
        const sections = [0, 1, 2].map(i => findChild(card, "specialKeySection" + i))
        const rows = sections.map(section => findChild(section, "specialKeyRow"))
        compare(rows.map(row => row.visible), [true, false, false])

        mouseClick(findChild(sections[1], "specialKeyHeader"))
        // The opening row and the closing one move together.
        verify(sections[0].revealing)
        verify(sections[1].revealing)
        verify(!sections[2].revealing)
        tryCompare(rows[0], "visible", false)
        compare(rows.map(row => row.visible), [false, true, false])
        compare(findChild(sections[1], "chevron").name, "chevron.down")
        compare(findChild(sections[0], "chevron").name, "chevron.right")

        // The open item's header leaves it open.
        mouseClick(findChild(sections[1], "specialKeyHeader"))
        compare(rows.map(row => row.visible), [false, true, false])
        compare(ViewRig.saveCount, 0)
    }

    function test_a_special_key_tile_overrides_the_key_and_plays() {
        const card = makeCard()
        showSpecialKeys(card)
        const deleteSection = findChild(card, "specialKeySection2")
        mouseClick(findChild(deleteSection, "specialKeyHeader"))
        tryVerify(() => !deleteSection.revealing)
        const grid = findChild(deleteSection, "specialKeyGrid")

        mouseClick(findChild(grid, "soundTile0"))
        compare(ViewRig.setting("deleteSpecialSoundID"), null)
        compare(ViewRig.playCount, 1)
        compare(findChild(deleteSection, "headerSoundName").text, "Key")
    }

    function test_a_long_sound_name_is_cut_with_an_ellipsis() {
        const tile = createTemporaryObject(soundTile, testCase, {
            width: 132,
            text: "An uncommonly long name for a sound that would never fit on two lines",
            isSelected: true
        })
        waitForRendering(tile)
        const title = findChild(tile, "tileTitle")
        verify(title.truncated)
        compare(title.lineCount, 2)
        verify(title.width <= tile.availableWidth)
        verify(title.implicitHeight + tile.topPadding + tile.bottomPadding <= tile.height)
        const corner = title.mapToItem(tile, title.width, title.height)
        verify(corner.x <= tile.width - tile.rightPadding && corner.y <= tile.height)
    }

    function test_an_unknown_sound_shows_its_id_on_one_line() {
        ViewRig.setSetting("selectedSoundID", "an_old_sound_id_that_the_catalogue_no_longer_knows_about_at_all_".repeat(3))
        const card = makeCard()
        const name = findChild(card, "selectedSoundName")
        verify(name.truncated)
        compare(name.lineCount, 1)
    }

    function test_a_tile_assigns_and_plays_and_keeps_the_keyboard_focus() {
        const card = makeCard()
        const grid = findChild(card, "keySoundGrid")
        const tile = findChild(grid, "soundTile6")
        tile.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(ViewRig.setting("selectedSoundID"), "system_glass")
        compare(ViewRig.playCount, 1)
        compare(findChild(grid, "soundTile6"), tile)
        verify(tile.activeFocus)
        verify(tile.isSelected)
        verify(!findChild(grid, "soundTile0").isSelected)
    }

    function test_the_grid_shares_its_width_among_equal_tiles() {
        const card = makeCard()
        const grid = findChild(card, "keySoundGrid")
        const columns = card.presenter.keySoundGridColumns(grid.width)
        compare(columns, 5)
        const first = findChild(grid, "soundTile0")
        const last = findChild(grid, "soundTile" + (columns - 1))
        fuzzyCompare(last.x + last.width, grid.width, 0.5)
        compare(first.width, last.width)
        verify(first.width >= 132)
    }

    function test_the_volume_slider_writes_on_a_drag_and_not_on_a_model_change() {
        const card = makeCard()
        const slider = findChild(card, "volumeSlider")
        const percent = findChild(card, "volumePercent")
        const moved = createTemporaryObject(signalSpy, testCase, {target: slider, signalName: "moved"})

        ViewRig.setSetting("masterVolume", 0.8)
        const saves = ViewRig.saveCount
        compare(slider.value, 0.8)
        compare(percent.text, "80%")
        compare(moved.count, 0)
        compare(ViewRig.saveCount, saves)

        mouseDrag(slider, slider.handle.x + slider.handle.width / 2, slider.height / 2, -slider.width, 0)
        compare(ViewRig.setting("masterVolume"), 0)
        compare(percent.text, "0%")
        verify(ViewRig.saveCount > saves)
        compare(ViewRig.runPosted(), 0)
    }

    function test_the_percent_keeps_the_slider_length() {
        const card = makeCard()
        const slider = findChild(card, "volumeSlider")
        const width = slider.width
        for (const volume of [0, 0.07, 0.11, 0.88, 1]) {
            ViewRig.setSetting("masterVolume", volume)
            compare(slider.width, width)
        }
    }

    function test_the_keyboard_reaches_the_tabs_and_scrolls_to_a_tile() {
        const card = makeCard()
        card.height = 400
        const area = findChild(card, "panelArea")
        const tab = findChild(card, "soundConfigTab0")
        tab.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(findChild(card, "soundConfigTab1").activeFocus)
        keyClick(Qt.Key_Space)
        verify(!card.presenter.showsKeySounds)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Space)
        verify(card.presenter.showsKeySounds)

        // The last tile lies below the panel area's fold; focusing it scrolls it in.
        const grid = findChild(card, "keySoundGrid")
        const last = findChild(grid, "soundTile22")
        verify(area.contentHeight > area.height)
        compare(area.contentY, 0)
        last.forceActiveFocus(Qt.TabFocusReason)
        const bottom = last.mapToItem(area, 0, last.height).y
        verify(bottom <= area.height)
        verify(area.contentY > 0)
    }
}
