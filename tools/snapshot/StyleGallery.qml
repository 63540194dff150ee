import QtQuick
import QtQuick.Layouts
import Thrumwicks

// Every shared style and control on the backgrounds they serve, for looking at:
// the themed set on the left, the glass look on the right.
Item {
    id: gallery

    required property Presenter presenter
    readonly property themeColors theme: presenter.theme

    GradientRectangle {
        width: parent.width / 2
        height: parent.height
        startColor: gallery.theme.backgroundTop
        endColor: gallery.theme.backgroundBottom
        startPoint: Qt.point(0, 0)
        endPoint: Qt.point(1, 1)
    }
    BlurredCircle {
        x: 40
        y: 60
        width: 200
        height: 200
        color: gallery.theme.backgroundBlobLeading
        blurRadius: 55
    }

    ColumnLayout {
        x: 24
        y: 24
        width: parent.width / 2 - 48
        spacing: 16

        Text {
            text: "Thrumwicks 按键音效 中文"
            color: gallery.theme.textPrimary
            font.pixelSize: Typography.title3
            font.weight: Font.Bold
        }
        RowLayout {
            spacing: 8
            StyledButton { buttonStyle: ButtonStyles.dashboardSecondaryButtonStyle; text: "Later" }
            StyledButton { buttonStyle: ButtonStyles.dashboardPrimaryButtonStyle; text: "Go Authorize" }
            StyledButton { buttonStyle: ButtonStyles.dashboardPrimaryButtonStyle; text: "Pressed"; down: true }
        }
        StyledButton {
            buttonStyle: ButtonStyles.sidebarActionButtonStyle
            text: "Request Permission"
        }
        RowLayout {
            spacing: 8
            StyledButton { buttonStyle: ButtonStyles.menuBarSecondaryButtonStyle; text: "Preview" }
            StyledButton { buttonStyle: ButtonStyles.menuBarPrimaryButtonStyle; text: "Show Main Window" }
            StyledButton {
                buttonStyle: ButtonStyles.menuBarQuitButtonStyle
                Accessible.name: "Quit"
                contentItem: Item {
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "power"
                        color: "white"
                        size: 14
                    }
                }
            }
        }
        RowLayout {
            spacing: 12
            AccentSwitch { on: true }
            AccentSwitch { on: false; offTrack: gallery.theme.isDark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.12) }
            AccentSlider {
                Layout.fillWidth: true
                value: 0.4
                track: gallery.theme.isDark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.14)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 60
            radius: 14
            color: gallery.theme.surfaceFill
            border.color: gallery.theme.surfaceStroke
            Text {
                anchors.centerIn: parent
                text: "surfaceFill · 静音时段"
                color: gallery.theme.textBody
                font.pixelSize: Typography.subheadline
            }
        }
        GradientRectangle {
            Layout.fillWidth: true
            implicitHeight: 48
            radius: 14
            startColor: gallery.theme.tileFill.start
            endColor: gallery.theme.tileFill.end
            startPoint: Qt.point(0, 0)
            endPoint: Qt.point(1, 1)
            strokeColor: gallery.theme.tileStroke
        }
    }

    GlassBackgroundView {
        x: parent.width / 2
        width: parent.width / 2
        height: parent.height
        clip: true
    }

    GlassPanel {
        x: parent.width / 2 + 24
        y: 24
        width: parent.width / 2 - 48
        title: "Global"
        systemImage: "slider.horizontal.3"

        ColumnLayout {
            width: parent.width
            spacing: 12
            RowLayout {
                Text { text: "Enable keyboard sound"; color: "white"; font.pixelSize: Typography.body; Layout.fillWidth: true }
                AccentSwitch { on: true; offTrack: Qt.rgba(1, 1, 1, 0.2) }
            }
            RowLayout {
                spacing: 8
                Text { text: "Master volume"; color: Qt.rgba(1, 1, 1, 0.86); font.pixelSize: Typography.body }
                AccentSlider { Layout.fillWidth: true; value: 0.4; tint: GlassPalette.secondaryAccent; track: Qt.rgba(1, 1, 1, 0.2) }
                Text { text: "40%"; color: Qt.rgba(1, 1, 1, 0.75); font.pixelSize: Typography.body; Layout.preferredWidth: 46; horizontalAlignment: Text.AlignRight }
            }
            RowLayout {
                spacing: 10
                StyledButton { buttonStyle: ButtonStyles.glassPrimaryButtonStyle; text: "Preview" }
                StyledButton { buttonStyle: ButtonStyles.glassSecondaryButtonStyle; text: "Preview Selected" }
                StyledButton { buttonStyle: ButtonStyles.glassSecondaryButtonStyle; text: "按下"; down: true }
            }
        }
    }
}
