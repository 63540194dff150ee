import QtQuick
import Thrumwicks

// The volume in percent, right-aligned, its digits set in cells of one width so
// that the number does not jiggle while the slider moves.
Item {
    id: percent

    property string text
    property color color: "white"
    property font font

    implicitWidth: 52
    implicitHeight: metrics.height
    Accessible.ignored: true

    FontMetrics {
        id: metrics
        font: percent.font
    }

    readonly property real digitWidth: {
        let widest = 0
        for (let digit = 0; digit <= 9; ++digit)
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        return Math.ceil(widest)
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: percent.text.split("")

            Text {
                required property string modelData

                width: modelData >= "0" && modelData <= "9" ? percent.digitWidth : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                font: percent.font
                color: percent.color
            }
        }
    }
}
