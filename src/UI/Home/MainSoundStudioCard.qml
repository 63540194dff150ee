import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Thrumwicks

// Where the user picks the key sounds: the day header, the tab bar, the chosen
// panel scrolling in the middle, and the volume strip at the foot. The card takes
// the height it is given; only the panel area grows or shrinks.
Item {
    id: card

    required property SoundStudioPresenter presenter
    readonly property themeColors theme: presenter.theme

    implicitWidth: 480
    implicitHeight: 32 + header.implicitHeight + tabBar.implicitHeight + volumeStrip.implicitHeight + 3 * 12 + 160

    RectangularGlow {
        width: parent.width
        height: parent.height
        y: 6
        glowRadius: 12
        spread: 0
        cornerRadius: 32
        color: Qt.rgba(0, 0, 0, 0.06)
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: card.theme.studioFill
        border.color: card.theme.surfaceStroke
        border.width: 1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            id: header

            Layout.fillWidth: true

            SymbolIcon {
                name: "music.note.house.fill"
                size: Typography.title3
                color: card.theme.textPrimary
            }

            Text {
                Layout.fillWidth: true
                text: card.presenter.currentSoundPackTitle
                textFormat: Text.PlainText
                font.pixelSize: Typography.title3
                font.weight: Font.Bold
                color: card.theme.textPrimary
                elide: Text.ElideRight
            }

            Text {
                objectName: "dayHeader"
                text: card.presenter.dayHeader
                textFormat: Text.PlainText
                font.pixelSize: Typography.subheadline
                font.weight: Font.DemiBold
                color: card.theme.textSecondary
            }
        }

        Item {
            id: tabBar

            Layout.fillWidth: true
            implicitHeight: tabRow.implicitHeight + 20

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: card.theme.surfaceFill
                border.color: card.theme.surfaceStroke
                border.width: 1
            }

            RowLayout {
                id: tabRow

                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                Repeater {
                    model: card.presenter.tabs.length

                    SoundConfigTabButton {
                        required property int index

                        objectName: "soundConfigTab" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        theme: card.theme
                        tab: card.presenter.tabs[index]
                        onClicked: card.presenter.selectSoundConfigTab(index)
                    }
                }
            }
        }

        Flickable {
            id: panelArea

            objectName: "panelArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            // The hidden panel takes no room, even while it fades out.
            contentHeight: card.presenter.showsKeySounds ? keySoundPanel.implicitHeight
                                                         : specialKeyPanel.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            onContentHeightChanged: contentY = Math.max(0, Math.min(contentY, contentHeight - height))

            KeySoundConfigPanel {
                id: keySoundPanel

                objectName: "keySoundPanel"
                width: panelArea.width
                presenter: card.presenter
                opacity: card.presenter.showsKeySounds ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { StudioPanelFade { objectName: "keySoundPanelFade" } }
            }

            SpecialKeySoundConfigPanel {
                id: specialKeyPanel

                objectName: "specialKeyPanel"
                width: panelArea.width
                presenter: card.presenter
                opacity: card.presenter.showsKeySounds ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { StudioPanelFade { objectName: "specialKeyPanelFade" } }
            }
        }

        StudioVolumeStrip {
            id: volumeStrip

            Layout.fillWidth: true
            presenter: card.presenter
        }
    }

    // A control reached with the keyboard is scrolled into view.
    Connections {
        target: card.Window.window
        function onActiveFocusItemChanged() {
            const item = card.Window.activeFocusItem
            let ancestor = item
            while (ancestor && ancestor !== panelArea.contentItem)
                ancestor = ancestor.parent
            if (!ancestor)
                return
            const top = item.mapToItem(panelArea.contentItem, 0, 0).y
            const bottom = top + item.height
            if (top < panelArea.contentY)
                panelArea.contentY = Math.max(0, top - 8)
            else if (bottom > panelArea.contentY + panelArea.height)
                panelArea.contentY = Math.min(panelArea.contentHeight - panelArea.height, bottom - panelArea.height + 8)
        }
    }
}
