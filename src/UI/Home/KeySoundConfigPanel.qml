import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The general sound: which one is in use, a Preview button, and a tile for every
// sound of the catalogue. A tile makes its sound the general sound and plays it.
ColumnLayout {
    id: panel

    required property SoundStudioPresenter presenter
    readonly property themeColors theme: presenter.theme

    spacing: 10

    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight + 24

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: panel.theme.surfaceFillStrong
            border.color: panel.theme.surfaceStroke
            border.width: 1
        }

        RowLayout {
            id: header

            anchors.fill: parent
            anchors.margins: 12
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    text: panel.presenter.soundPackTitle
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.subheadline
                    font.weight: Font.DemiBold
                    color: panel.theme.textBody
                }

                Text {
                    objectName: "selectedSoundName"
                    Layout.fillWidth: true
                    text: panel.presenter.selectedSoundName
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.headline
                    font.weight: Font.Bold
                    color: panel.theme.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            StyledButton {
                objectName: "previewButton"
                buttonStyle: ButtonStyles.dashboardPrimaryButtonStyle
                text: panel.presenter.previewTitle
                Accessible.name: text
                onClicked: panel.presenter.previewSelectedSound()
            }
        }
    }

    SoundTileGrid {
        objectName: "keySoundGrid"
        Layout.fillWidth: true
        theme: panel.theme
        tiles: panel.presenter.keySoundTiles
        columns: panel.presenter.keySoundGridColumns(width)
        tileWidth: panel.presenter.gridTileWidth(width, columns)
        onTileClicked: index => panel.presenter.chooseKeySound(index)
    }
}
