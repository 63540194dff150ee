import QtQuick
import Thrumwicks

// The settings window's background: a dark-blue gradient with three soft lights.
// It looks the same in light and dark.
Item {
    id: root

    Accessible.ignored: true

    GlassBackgroundLayout {
        id: layout
        size: Qt.size(root.width, root.height)
    }

    GradientRectangle {
        anchors.fill: parent
        startColor: GlassPalette.backgroundTop
        endColor: GlassPalette.backgroundBottom
        startPoint: Qt.point(0, 0)
        endPoint: Qt.point(1, 1)
    }

    Repeater {
        model: layout.circles
        BlurredCircle {
            required property glassCircle modelData
            width: modelData.diameter
            height: modelData.diameter
            x: (root.width - width) / 2 + modelData.offsetX
            y: (root.height - height) / 2 + modelData.offsetY
            color: modelData.color
            blurRadius: modelData.blurRadius
        }
    }
}
