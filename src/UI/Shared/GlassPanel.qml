import QtQuick
import Thrumwicks

// A titled glass card of the settings window: a symbol and the title in white,
// then the content, padded 18 on every side.
//     GlassPanel { title: presenter.globalTitle; systemImage: "slider.horizontal.3"; Column { ... } }
Item {
    id: panel

    required property string title
    required property string systemImage
    default property alias content: body.data

    implicitWidth: column.implicitWidth + 36
    implicitHeight: column.implicitHeight + 36

    GlassCardModifier {
        anchors.fill: parent
        cornerRadius: 22
    }

    Column {
        id: column
        x: 18
        y: 18
        width: panel.width - 36
        spacing: 12

        Row {
            spacing: 6
            Accessible.role: Accessible.Heading
            Accessible.name: panel.title

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: panel.systemImage
                color: "white"
                size: Typography.headline
            }
            Text {
                text: panel.title
                color: "white"
                font.pixelSize: Typography.headline
                font.weight: Font.DemiBold
            }
        }

        Item {
            id: body
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
}
