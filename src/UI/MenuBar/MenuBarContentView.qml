import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The panel the tray icon drops down: header, status tags, the controls card and
// the action row, on the panel's own gradient, in its own colour scheme (its
// colours cross-fade with the theme) and tinted with its own accent.
FocusScope {
    id: root

    required property MenuBarContentPresenter presenter
    readonly property themeColors theme: presenter.theme
    readonly property color offTrack: theme.isDark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.12)

    implicitWidth: Math.max(300, rows.implicitWidth + 28)
    implicitHeight: rows.implicitHeight + 28
    focus: true
    Keys.onEscapePressed: presenter.dismiss()

    Item {
        anchors.fill: parent
        clip: true
        Accessible.ignored: true

        GradientRectangle {
            anchors.fill: parent
            startColor: root.theme.backgroundTop
            endColor: root.theme.backgroundBottom
            startPoint: Qt.point(0, 0)
            endPoint: Qt.point(1, 1)
        }
        BlurredCircle {
            width: 180
            height: 180
            x: (root.width - width) / 2 - 72
            y: (root.height - height) / 2 - 58
            color: root.theme.backgroundBlobLeading
            blurRadius: 40
        }
        BlurredCircle {
            width: 140
            height: 140
            x: (root.width - width) / 2 + 86
            y: (root.height - height) / 2 + 60
            color: root.theme.backgroundBlobTrailing
            blurRadius: 34
        }
        GradientRectangle {
            anchors.fill: parent
            radius: 18
            startColor: root.theme.cardFill
            endColor: root.theme.cardFill
            strokeColor: root.theme.cardStroke
            strokeWidth: 1
        }
    }

    ColumnLayout {
        id: rows
        x: 14
        y: 14
        width: root.width - 28
        spacing: 12

        RowLayout {
            spacing: 10

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                spacing: 3

                Text {
                    text: root.presenter.appName
                    color: root.theme.textPrimary
                    font.pixelSize: Typography.title3
                    font.weight: Font.Bold
                    Accessible.role: Accessible.Heading
                }
                Text {
                    Layout.fillWidth: true
                    text: root.presenter.appSubtitle
                    color: root.theme.textSecondary
                    font.pixelSize: Typography.caption
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }

            PanelAppIcon {
                Layout.alignment: Qt.AlignTop
                iconName: root.presenter.appIconName
                stroke: root.theme.surfaceStroke
            }
        }

        RowLayout {
            spacing: 8

            PanelStatusTag { tag: root.presenter.monitoringTag }
            PanelStatusTag { tag: root.presenter.soundTag }
            Item { Layout.fillWidth: true }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: controls.implicitHeight + 24

            GradientRectangle {
                anchors.fill: parent
                radius: 14
                startColor: root.theme.surfaceFill
                endColor: root.theme.surfaceFill
                strokeColor: root.theme.surfaceStroke
                strokeWidth: 1
                Accessible.ignored: true
            }

            ColumnLayout {
                id: controls
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10

                RowLayout {
                    Text {
                        Layout.fillWidth: true
                        text: root.presenter.soundSwitchTitle
                        color: root.theme.textPrimary
                        font.pixelSize: Typography.body
                    }
                    AccentSwitch {
                        objectName: "soundSwitch"
                        focus: true
                        Accessible.name: root.presenter.soundSwitchTitle
                        on: root.presenter.soundEnabled
                        accent: root.presenter.accent
                        offTrack: root.offTrack
                        onSwitched: on => root.presenter.setSoundEnabled(on)
                    }
                }

                RowLayout {
                    spacing: 10

                    Text {
                        text: root.presenter.volumeTitle
                        color: root.theme.textBody
                        font.pixelSize: Typography.body
                    }
                    AccentSlider {
                        objectName: "volumeSlider"
                        Layout.fillWidth: true
                        Accessible.name: root.presenter.volumeTitle
                        value: root.presenter.volume
                        tint: root.presenter.accent
                        track: root.offTrack
                        onMoved: root.presenter.setVolume(value)
                    }
                    Text {
                        Layout.preferredWidth: 50
                        text: root.presenter.percentText
                        color: root.theme.textBody
                        font.pixelSize: Typography.body
                        horizontalAlignment: Text.AlignRight
                    }
                }

                RowLayout {
                    spacing: 10

                    Text {
                        text: root.presenter.soundPickerTitle
                        color: root.theme.textBody
                        font.pixelSize: Typography.body
                    }
                    MenuPicker {
                        objectName: "soundPicker"
                        Layout.fillWidth: true
                        Accessible.name: root.presenter.soundPickerTitle
                        model: root.presenter.soundNames
                        storedIndex: root.presenter.selectedSoundIndex
                        textColor: root.theme.textBody
                        fill: root.theme.surfaceFillStrong
                        stroke: root.theme.surfaceStroke
                        menuFill: root.theme.dialogFill
                        menuText: root.theme.textPrimary
                        highlight: root.presenter.accent
                        // The panel is a small window: the menu stays inside it and scrolls.
                        popup.margins: 6
                        onActivated: index => root.presenter.selectSound(index)
                    }
                }
            }
        }

        RowLayout {
            spacing: 8

            StyledButton {
                objectName: "previewButton"
                buttonStyle: ButtonStyles.menuBarSecondaryButtonStyle
                text: root.presenter.previewTitle
                Accessible.name: text
                onClicked: root.presenter.preview()
            }
            StyledButton {
                objectName: "showMainWindowButton"
                buttonStyle: ButtonStyles.menuBarPrimaryButtonStyle
                text: root.presenter.showMainWindowTitle
                Accessible.name: text
                onClicked: root.presenter.showMainWindow()
            }
            StyledButton {
                objectName: "quitButton"
                buttonStyle: ButtonStyles.menuBarQuitButtonStyle
                Accessible.name: root.presenter.quitTitle
                onClicked: root.presenter.quit()
                contentItem: Item {
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: root.presenter.quitIconName
                        color: "white"
                        size: 14
                    }
                }
            }
        }
    }
}
