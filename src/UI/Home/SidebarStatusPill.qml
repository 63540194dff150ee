import QtQuick
import QtQuick.Layouts
import Thrumwicks

// A status pill of the sidebar: a dot, a title, and the value at the trailing edge.
Item {
    id: pill

    required property themeColors colors
    required property color dotColor
    required property string title
    required property string value

    implicitHeight: row.implicitHeight + 18
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: value

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: pill.colors.surfaceFill
        Accessible.ignored: true
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Rectangle {
            width: 7
            height: 7
            radius: 3.5
            color: pill.dotColor
            Accessible.ignored: true
        }

        Text {
            text: pill.title
            textFormat: Text.PlainText
            font.pixelSize: Typography.subheadline
            font.weight: Font.Medium
            color: pill.colors.textSecondary
            Accessible.ignored: true
        }

        Text {
            objectName: "pillValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: pill.value
            textFormat: Text.PlainText
            font.pixelSize: Typography.subheadline
            font.weight: Font.DemiBold
            color: pill.colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
