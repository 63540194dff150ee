import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Thrumwicks

// The dashboard window's content: the sidebar and the centre cards over the
// background, and the Input Monitoring guide above them. The cards are never
// laid out smaller than the presenter's minimum; in a smaller window they scroll.
Item {
    id: view

    required property HomeDashboardPresenter presenter

    // The window's minimum, bounded by the screen's area (the desktop's available
    // area, and this screen's size when there are several).
    readonly property size minimumWindowSize: presenter.minimumWindowSize(
        Qt.size(Math.min(Screen.desktopAvailableWidth, Screen.width),
                Math.min(Screen.desktopAvailableHeight, Screen.height)))
    readonly property int minimumWindowWidth: minimumWindowSize.width
    readonly property int minimumWindowHeight: minimumWindowSize.height

    // The colour set; it cross-fades by itself when the colour scheme changes.
    readonly property themeColors colors: presenter.theme

    implicitWidth: 1240
    implicitHeight: 820

    Component.onCompleted: presenter.windowShown()

    DashboardBackground {
        anchors.fill: parent
        colors: view.colors
    }

    Flickable {
        id: scroller
        objectName: "dashboardScroller"

        anchors.fill: parent
        contentWidth: Math.max(width, view.presenter.minimumContentSize.width)
        contentHeight: Math.max(height, view.presenter.minimumContentSize.height)
        interactive: contentWidth > width || contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive
        // While the guide is open nothing behind it takes the focus or a click.
        enabled: !view.presenter.guideShown

        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        ScrollBar.horizontal: ScrollBar {
            policy: scroller.contentWidth > scroller.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 14

            DashboardCard {
                objectName: "sidebarColumn"
                Layout.preferredWidth: 250
                Layout.minimumWidth: 250
                Layout.maximumWidth: 250
                Layout.fillHeight: true
                colors: view.colors
                shadowRadius: 24

                DashboardSidebar {
                    anchors.fill: parent
                    presenter: view.presenter.sidebar
                    behavior: view.presenter.behavior
                    colors: view.colors
                }
            }

            DashboardCard {
                objectName: "centerColumn"
                Layout.fillWidth: true
                Layout.fillHeight: true
                colors: view.colors
                shadowRadius: 26

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 14

                    HeroCard {
                        Layout.fillWidth: true
                        presenter: view.presenter.heroCard
                    }

                    MainSoundStudioCard {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        presenter: view.presenter.soundStudio
                    }
                }
            }
        }
    }

    InputMonitoringGuideOverlay {
        id: guide
        objectName: "guideOverlay"
        anchors.fill: parent
        z: 2
        presenter: view.presenter
        colors: view.colors
    }

    // The keyboard focus goes into the guide when it opens and comes back to the
    // card's control that last had it when it closes. Its ring shows on the other
    // side when it showed where the focus was: a keyboard user keeps seeing it.
    property Item lastCardFocus: null
    property bool cardFocusShown: false
    property bool guideFocusShown: false
    readonly property bool guideOpen: presenter.guideShown
    onGuideOpenChanged: {
        const reason = (guideOpen ? cardFocusShown : guideFocusShown) ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (guideOpen) {
            guide.takeFocus(reason)
        } else {
            // Once the cards take the focus again.
            Qt.callLater(() => {
                if (lastCardFocus && !guideOpen)
                    lastCardFocus.forceActiveFocus(reason)
            })
        }
    }

    // Where the focus is, on the cards and in the guide, and whether its ring
    // shows; a control reached with the keyboard in a window smaller than the
    // cards is scrolled into sight.
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() {
            const item = view.Window.window.activeFocusItem
            let ancestor = item
            while (ancestor && ancestor !== scroller.contentItem && ancestor !== guide)
                ancestor = ancestor.parent
            if (!ancestor)
                return
            if (ancestor === guide) {
                view.guideFocusShown = item.visualFocus === true
                return
            }
            view.lastCardFocus = item
            view.cardFocusShown = item.visualFocus === true
            if (!scroller.interactive)
                return
            const box = item.mapToItem(scroller.contentItem, 0, 0, item.width, item.height)
            if (box.x < scroller.contentX)
                scroller.contentX = Math.max(0, box.x - 12)
            else if (box.x + box.width > scroller.contentX + scroller.width)
                scroller.contentX = Math.min(scroller.contentWidth - scroller.width, box.x + box.width + 12 - scroller.width)
            if (box.y < scroller.contentY)
                scroller.contentY = Math.max(0, box.y - 12)
            else if (box.y + box.height > scroller.contentY + scroller.height)
                scroller.contentY = Math.min(scroller.contentHeight - scroller.height, box.y + box.height + 12 - scroller.height)
        }
    }
}
