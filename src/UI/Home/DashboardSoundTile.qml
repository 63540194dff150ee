import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Thrumwicks

// A capsule tile naming one sound, with a check mark while it is the sound in
// use. Its title wraps to a second line and is cut there; an invisible twin of
// the check mark keeps the title centred. A selection change shows at once.
T.AbstractButton {
    id: tile

    required property themeColors theme
    property bool isSelected: false

    readonly property color foreground: isSelected ? "white" : theme.textBody
    readonly property int checkSize: Typography.subheadline

    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isSelected

    leftPadding: 10
    rightPadding: 10
    topPadding: 9
    bottomPadding: 9
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)

    contentItem: RowLayout {
        spacing: 8

        Item {
            implicitWidth: tile.checkSize
            implicitHeight: tile.checkSize
        }

        Text {
            objectName: "tileTitle"
            Layout.fillWidth: true
            text: tile.text
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: tile.foreground
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        SymbolIcon {
            name: "checkmark.circle.fill"
            color: "white"
            size: tile.checkSize
            opacity: tile.isSelected ? 1 : 0
        }
    }

    background: GradientRectangle {
        radius: height / 2
        startColor: tile.isSelected ? Qt.rgba(0.40, 0.44, 0.95, 1) : tile.theme.tileFill.start
        endColor: tile.isSelected ? Qt.rgba(0.34, 0.50, 0.94, 1) : tile.theme.tileFill.end
        // Leading to trailing when selected; the theme's tile gradient runs corner to corner.
        startPoint: tile.isSelected ? Qt.point(0, 0.5) : Qt.point(0, 0)
        endPoint: tile.isSelected ? Qt.point(1, 0.5) : Qt.point(1, 1)
        strokeColor: tile.isSelected ? tile.theme.tileSelectedStroke : tile.theme.tileStroke
        strokeWidth: 1

        FocusRing {
            target: tile
            shapeRadius: parent.radius
        }
    }
}
