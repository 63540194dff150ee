import QtQuick
import QtQuick.Templates as T
import Thrumwicks

// The guide's close button: a cross on a small rounded square.
T.AbstractButton {
    id: control

    required property themeColors colors
    property string iconName

    implicitWidth: 26
    implicitHeight: 26
    focusPolicy: Qt.StrongFocus

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            name: control.iconName
            color: control.colors.dialogTextSecondary
            size: Typography.caption
        }
    }

    background: Rectangle {
        radius: 8
        color: control.colors.dialogCloseFill
        opacity: control.down ? 0.7 : 1

        FocusRing {
            target: control
            shapeRadius: 8
        }
    }
}
