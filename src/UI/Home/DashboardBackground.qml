import QtQuick
import Thrumwicks

// Behind the dashboard's cards: the diagonal gradient of the colour set and two
// blurred circles of soft light, placed from the window's centre.
Item {
    id: background

    required property themeColors colors

    Accessible.ignored: true

    GradientRectangle {
        anchors.fill: parent
        startColor: background.colors.backgroundTop
        endColor: background.colors.backgroundBottom
        startPoint: Qt.point(0, 0)
        endPoint: Qt.point(1, 1)
        strokeColor: "transparent"
    }

    BlurredCircle {
        width: 340
        height: 340
        x: (background.width - width) / 2 - 410
        y: (background.height - height) / 2 - 210
        color: background.colors.backgroundBlobLeading
        blurRadius: 55
    }

    BlurredCircle {
        width: 280
        height: 280
        x: (background.width - width) / 2 + 430
        y: (background.height - height) / 2 + 300
        color: background.colors.backgroundBlobTrailing
        blurRadius: 48
    }
}
