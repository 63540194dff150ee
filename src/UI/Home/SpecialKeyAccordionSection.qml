import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Thrumwicks

// One key of the special-key accordion: a header that opens it (never closes it),
// and below it, while it is open, the key's sound and its tiles. Opening and
// closing fade and slide the row over 0.2 s.
Column {
    id: section

    required property SoundStudioPresenter presenter
    required property int itemIndex
    required property specialKeyAccordionItem item
    readonly property themeColors theme: presenter.theme

    // 1 while open, 0 while closed; eased between the two.
    property real reveal: item.isExpanded ? 1 : 0
    readonly property bool revealing: revealAnimation.running
    Behavior on reveal {
        NumberAnimation {
            id: revealAnimation

            duration: 200
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.easeInOut
        }
    }

    T.AbstractButton {
        id: header

        objectName: "specialKeyHeader"
        width: section.width
        focusPolicy: Qt.StrongFocus
        text: section.item.title
        Accessible.name: text
        Accessible.description: section.item.resolvedSoundName
        leftPadding: 10
        rightPadding: 10
        topPadding: 8
        bottomPadding: 8
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        onClicked: section.presenter.expandSpecialKey(section.itemIndex)

        contentItem: RowLayout {
            spacing: 8

            Rectangle {
                implicitWidth: 24
                implicitHeight: 24
                radius: 7
                color: Qt.rgba(0.40, 0.44, 0.95, 0.14)

                SymbolIcon {
                    anchors.centerIn: parent
                    name: section.item.badgeIconName
                    size: Typography.caption
                    color: Qt.rgba(0.34, 0.42, 0.92, 1)
                }
            }

            Text {
                text: section.item.title
                textFormat: Text.PlainText
                font.pixelSize: Typography.headline
                font.weight: Font.Bold
                color: section.theme.textPrimary
            }

            Text {
                objectName: "headerSoundName"
                Layout.fillWidth: true
                text: section.item.resolvedSoundName
                textFormat: Text.PlainText
                font.pixelSize: Typography.footnote
                font.weight: Font.DemiBold
                color: section.theme.textTertiary
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            SymbolIcon {
                objectName: "chevron"
                name: section.item.chevronIconName
                size: Typography.footnote
                color: section.theme.textSecondary
            }
        }

        background: Rectangle {
            radius: 10
            color: section.theme.surfaceFillStrong

            FocusRing {
                target: header
                shapeRadius: 10
            }
        }
    }

    // The row slides down from under the header while it fades in.
    Item {
        id: rowClip

        objectName: "specialKeyRow"
        width: section.width
        height: Math.round(section.reveal * (row.height + 8))
        visible: section.reveal > 0
        clip: true

        Item {
            id: row

            width: parent.width
            height: rowContent.implicitHeight + 20
            y: 8 - (1 - section.reveal) * (height + 8)
            opacity: section.reveal

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: section.theme.surfaceFillStrong
                border.color: section.theme.surfaceStroke
                border.width: 1
            }

            ColumnLayout {
                id: rowContent

                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: section.item.resolvedSoundName
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.footnote
                    color: section.theme.textSecondary
                    elide: Text.ElideRight
                }

                SoundTileGrid {
                    objectName: "specialKeyGrid"
                    Layout.fillWidth: true
                    theme: section.theme
                    tiles: section.item.tiles
                    columns: section.presenter.specialKeyGridColumns(width)
                    tileWidth: section.presenter.gridTileWidth(width, columns)
                    onTileClicked: index => section.presenter.chooseSpecialKeySound(section.itemIndex, index)
                }
            }
        }
    }
}
