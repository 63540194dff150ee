import QtQuick
import QtQuick.Templates as T
import Thrumwicks

// One tab of the settings window: its symbol above its title, lit while it is
// the tab shown. It shows the selection it is given and asks with clicked().
T.AbstractButton {
    id: tab

    required property string iconName
    required property bool selected

    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.max(68, label.implicitWidth + 20)
    implicitHeight: 52
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected

    background: Rectangle {
        radius: 10
        color: tab.selected ? Qt.rgba(1, 1, 1, 0.18) : (tab.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
        border.width: tab.selected ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.22)

        FocusRing {
            target: tab
            shapeRadius: 10
        }
    }

    contentItem: Column {
        spacing: 4
        topPadding: 8

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: tab.iconName
            color: "white"
            size: 18
        }
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.text
            color: tab.selected ? "white" : Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: Typography.subheadline
            font.weight: tab.selected ? Font.DemiBold : Font.Normal
        }
    }
}
