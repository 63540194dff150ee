import QtQuick
import QtQuick.Layouts
import Thrumwicks

// Space, Return and Delete as an accordion: each header names the key and the
// sound it plays; the open key's row offers "Follow default" and the special sounds.
Item {
    id: panel

    required property SoundStudioPresenter presenter
    readonly property themeColors theme: presenter.theme

    implicitHeight: content.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: panel.theme.surfaceFillStrong
        border.color: panel.theme.surfaceStroke
        border.width: 1
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            text: panel.presenter.keySpecificOverridesTitle
            textFormat: Text.PlainText
            font.pixelSize: Typography.headline
            font.weight: Font.DemiBold
            color: panel.theme.textPrimary
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: panel.presenter.specialKeyItems.length

                SpecialKeyAccordionSection {
                    required property int index

                    objectName: "specialKeySection" + index
                    Layout.fillWidth: true
                    presenter: panel.presenter
                    itemIndex: index
                    item: panel.presenter.specialKeyItems[index]
                }
            }
        }
    }
}
