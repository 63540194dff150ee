import QtQuick
import QtQuick.Layouts
import Thrumwicks

// One captioned hour-and-minute field of the quiet hours.
Item {
    id: field

    required property themeColors colors
    required property string title
    required property int hour
    required property int minute
    required property bool use24Hour
    property alias timeObjectName: time.objectName

    signal edited(int hour, int minute)

    implicitHeight: content.implicitHeight + 14

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: field.colors.fieldFill
        border.color: field.colors.fieldStroke
        border.width: 1
        Accessible.ignored: true
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: field.title
            textFormat: Text.PlainText
            font.pixelSize: Typography.caption
            font.weight: Font.DemiBold
            color: field.colors.textSecondary
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        TimeField {
            id: time
            Accessible.name: field.title
            hour: field.hour
            minute: field.minute
            use24Hour: field.use24Hour
            textColor: field.colors.textPrimary
            onEdited: (hour, minute) => field.edited(hour, minute)
        }
    }
}
