import QtQuick

// A dot and three growing arcs: the sound coming off the hero drawing's keyboard.
Row {
    spacing: 4

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: Qt.rgba(0.98, 0.48, 0.75, 1)
    }

    Repeater {
        model: [14, 20, 27]

        Item {
            id: arc

            required property int modelData

            anchors.verticalCenter: parent.verticalCenter
            width: modelData
            height: modelData

            // Wider than the arc's frame by the stroke, which is centred on the outline.
            Canvas {
                anchors.centerIn: parent
                width: arc.width + 4
                height: arc.height + 4
                onPaint: {
                    const context = getContext("2d")
                    context.reset()
                    context.strokeStyle = Qt.rgba(0.49, 0.42, 0.94, 0.72)
                    context.lineWidth = 2
                    context.lineCap = "round"
                    context.beginPath()
                    // From 0.6 to 0.9 of the outline, which starts at the trailing
                    // point and runs clockwise, the whole turned back by 45 degrees.
                    const turn = -Math.PI / 4
                    context.arc(width / 2, height / 2, arc.width / 2, 1.2 * Math.PI + turn, 1.8 * Math.PI + turn, false)
                    context.stroke()
                }
            }
        }
    }
}
