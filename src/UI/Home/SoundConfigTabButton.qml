import QtQuick
import QtQuick.Templates as T
import Thrumwicks

// One tab of the studio card. The selected tab is white on the blue-violet
// capsule; the other shows the theme's tile look. The two looks cross-fade over
// 0.15 s when the selection moves.
T.AbstractButton {
    id: button

    required property themeColors theme
    required property soundConfigTabItem tab

    // 1 while selected, 0 otherwise; eased between the two.
    property real selection: tab.isSelected ? 1 : 0
    Behavior on selection {
        NumberAnimation {
            duration: 150
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.easeInOut
        }
    }

    focusPolicy: Qt.StrongFocus
    text: tab.title
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: tab.isSelected
    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Row {
            id: label

            anchors.centerIn: parent
            spacing: 8

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: Typography.body
                height: Typography.body

                SymbolIcon {
                    name: button.tab.iconName
                    size: Typography.body
                    color: button.theme.textBody
                    opacity: 1 - button.selection
                }
                SymbolIcon {
                    name: button.tab.iconName
                    size: Typography.body
                    color: "white"
                    opacity: button.selection
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                font.pixelSize: Typography.title3
                font.weight: Font.Bold
                color: Qt.tint(button.theme.textBody, Qt.rgba(1, 1, 1, button.selection))
                elide: Text.ElideRight
                width: Math.min(implicitWidth, button.availableWidth - Typography.body - label.spacing)
            }
        }
    }

    background: Item {
        GradientRectangle {
            anchors.fill: parent
            radius: height / 2
            startColor: button.theme.tileFill.start
            endColor: button.theme.tileFill.end
            startPoint: Qt.point(0, 0)
            endPoint: Qt.point(1, 1)
            strokeColor: button.theme.tileStroke
            strokeWidth: 1
            opacity: 1 - button.selection
        }

        GradientRectangle {
            anchors.fill: parent
            radius: height / 2
            startColor: Qt.rgba(0.40, 0.44, 0.95, 1)
            endColor: Qt.rgba(0.34, 0.50, 0.94, 1)
            startPoint: Qt.point(0, 0.5)
            endPoint: Qt.point(1, 0.5)
            strokeColor: Qt.rgba(1, 1, 1, 0.20)
            strokeWidth: 1
            opacity: button.selection
        }

        FocusRing {
            target: button
            shapeRadius: height / 2
        }
    }
}
