import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The master volume at the foot of the studio card, on a vivid capsule that looks
// the same in light and dark. The slider writes only when the user moves it.
Item {
    id: strip

    required property SoundStudioPresenter presenter

    implicitHeight: row.implicitHeight + 24

    GradientRectangle {
        anchors.fill: parent
        radius: height / 2
        startColor: Qt.rgba(0.45, 0.47, 0.82, 1)
        endColor: Qt.rgba(0.37, 0.52, 0.83, 1)
        startPoint: Qt.point(0, 0)
        endPoint: Qt.point(1, 1)
        strokeColor: Qt.rgba(1, 1, 1, 0.24)
        strokeWidth: 1
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Row {
            spacing: 6

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "speaker.wave.2.fill"
                size: Typography.body
                color: Qt.rgba(1, 1, 1, 0.95)
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: strip.presenter.volumeTitle
                textFormat: Text.PlainText
                font.pixelSize: Typography.body
                color: Qt.rgba(1, 1, 1, 0.95)
            }
        }

        AccentSlider {
            id: slider

            objectName: "volumeSlider"
            Layout.fillWidth: true
            Accessible.name: strip.presenter.volumeTitle
            value: strip.presenter.masterVolume
            tint: Qt.rgba(1, 1, 1, 0.92)
            track: Qt.rgba(1, 1, 1, 0.28)
            onMoved: strip.presenter.setMasterVolume(value)

            // The knob is white like the tint, so the focus shows around the slider.
            FocusRing {
                target: slider
                shapeRadius: height / 2
                border.color: "white"
            }
        }

        StudioPercentText {
            objectName: "volumePercent"
            Layout.preferredWidth: 52
            text: strip.presenter.volumePercentText
            font.pixelSize: Typography.body
        }
    }
}
