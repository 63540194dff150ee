import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The Sound tab: the global card (sound switch, master volume) and the sound
// card (picker, the current sound, two previews).
SettingsScrollPage {
    id: page

    required property SoundSettingsPresenter presenter

    GlassPanel {
        width: parent.width
        title: page.presenter.globalTitle
        systemImage: page.presenter.globalIconName

        ColumnLayout {
            width: parent.width
            spacing: 12

            SettingsSwitchRow {
                objectName: "soundEnabled"
                Layout.fillWidth: true
                title: page.presenter.soundSwitchTitle
                on: page.presenter.soundEnabled
                onSwitched: on => page.presenter.setSoundEnabled(on)
            }
            RowLayout {
                spacing: 8

                Text {
                    text: page.presenter.masterVolumeTitle
                    color: Qt.rgba(1, 1, 1, 0.86)
                    font.pixelSize: Typography.body
                }
                AccentSlider {
                    objectName: "volumeSlider"
                    Layout.fillWidth: true
                    Accessible.name: page.presenter.masterVolumeTitle
                    value: page.presenter.volume
                    tint: GlassPalette.secondaryAccent
                    track: Qt.rgba(1, 1, 1, 0.2)
                    onMoved: page.presenter.setVolume(value)
                }
                Text {
                    Layout.preferredWidth: 46
                    text: page.presenter.percentText
                    color: Qt.rgba(1, 1, 1, 0.75)
                    font.pixelSize: Typography.body
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }

    GlassPanel {
        width: parent.width
        title: page.presenter.soundCardTitle
        systemImage: page.presenter.soundCardIconName

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                spacing: 10

                Text {
                    text: page.presenter.pickerTitle
                    color: "white"
                    font.pixelSize: Typography.body
                }
                MenuPicker {
                    objectName: "soundPicker"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 320
                    Accessible.name: page.presenter.pickerTitle
                    model: page.presenter.soundNames
                    storedIndex: page.presenter.selectedSoundIndex
                    textColor: "white"
                    fill: Qt.rgba(1, 1, 1, 0.12)
                    stroke: Qt.rgba(1, 1, 1, 0.25)
                    menuFill: Qt.rgba(0.11, 0.17, 0.33, 0.98)
                    menuText: "white"
                    popup.margins: 8
                    onActivated: index => page.presenter.selectSound(index)
                }
            }
            Text {
                text: page.presenter.currentSoundName
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: Typography.body
            }
            RowLayout {
                spacing: 10

                StyledButton {
                    objectName: "previewButton"
                    buttonStyle: ButtonStyles.glassPrimaryButtonStyle
                    text: page.presenter.previewTitle
                    Accessible.name: text
                    onClicked: page.presenter.preview()
                }
                StyledButton {
                    objectName: "previewSelectedButton"
                    buttonStyle: ButtonStyles.glassSecondaryButtonStyle
                    text: page.presenter.previewSelectedTitle
                    Accessible.name: text
                    onClicked: page.presenter.previewSelected()
                }
            }
        }
    }
}
