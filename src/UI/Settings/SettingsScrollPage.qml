import QtQuick
import Thrumwicks

// A tab page that scrolls vertically without a scroll bar, padded 8, its cards 14
// apart. A control that takes the keyboard focus is scrolled into view.
Flickable {
    id: page

    default property alias cards: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        x: 8
        y: 8
        width: page.width - 16
        spacing: 14
    }

    function reveal(item) {
        if (!item || !page.visible)
            return
        let inside = false
        for (let ancestor = item.parent; ancestor; ancestor = ancestor.parent) {
            if (ancestor === column) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const top = item.mapToItem(page.contentItem, 0, 0).y - 8
        const bottom = top + item.height + 16
        if (top < page.contentY)
            page.contentY = Math.max(0, top)
        else if (bottom > page.contentY + page.height)
            page.contentY = Math.min(page.contentHeight - page.height, bottom - page.height)
    }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() { page.reveal(page.Window.activeFocusItem) }
    }
}
