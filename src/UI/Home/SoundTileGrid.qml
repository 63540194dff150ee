import QtQuick
import Thrumwicks

// Sound tiles in as many equal columns as fit at the presenter's minimum tile
// width. The tiles stay the same items while the presenter's state changes, so a
// tile keeps the keyboard focus across the write its click makes.
Item {
    id: grid

    required property themeColors theme
    // soundTileItem values.
    required property var tiles
    required property int columns
    required property real tileWidth

    signal tileClicked(int index)

    implicitHeight: positioner.height

    Grid {
        id: positioner

        columns: grid.columns
        columnSpacing: 8
        rowSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter

        Repeater {
            model: grid.tiles.length

            DashboardSoundTile {
                required property int index

                objectName: "soundTile" + index
                width: grid.tileWidth
                theme: grid.theme
                text: grid.tiles[index].title
                isSelected: grid.tiles[index].isSelected
                onClicked: grid.tileClicked(index)
            }
        }
    }
}
