import QtQuick
import Qt5Compat.GraphicalEffects
import Thrumwicks

// One of the dashboard's two big cards: a translucent rounded panel with a
// hairline and a soft shadow, its content inset by 14.
Item {
    id: card

    required property themeColors colors
    property real shadowRadius: 24
    default property alias content: inset.data

    RectangularGlow {
        width: parent.width
        height: parent.height
        y: 12
        glowRadius: card.shadowRadius
        spread: 0
        cornerRadius: 28 + glowRadius
        color: card.colors.cardShadow
        // A translucent card casts a fainter shadow, as its fill lets light through.
        opacity: card.colors.cardFill.a
        Accessible.ignored: true
    }

    Rectangle {
        anchors.fill: parent
        radius: 28
        color: card.colors.cardFill
        border.color: card.colors.cardStroke
        border.width: 1
        Accessible.ignored: true
    }

    Item {
        id: inset
        anchors.fill: parent
        anchors.margins: 14
    }
}
