import QtQuick
import Thrumwicks

// One time of the quiet-hours card: its title above the field, in an inset that
// takes the width it is given.
SettingsInset {
    id: box

    required property string title
    property alias hour: field.hour
    property alias minute: field.minute
    property alias use24Hour: field.use24Hour

    signal edited(int hour, int minute)

    Column {
        width: parent.width
        spacing: 8

        Text {
            text: box.title
            color: Qt.rgba(1, 1, 1, 0.72)
            font.pixelSize: Typography.caption
            font.weight: Font.DemiBold
        }
        TimeField {
            id: field
            objectName: box.objectName + "Field"
            Accessible.name: box.title
            textColor: "white"
            onEdited: (hour, minute) => box.edited(hour, minute)
        }
    }
}
