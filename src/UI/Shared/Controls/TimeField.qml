import QtQuick
import Thrumwicks

// An hour-and-minute field that shows the stored time it is given and asks for a
// new one through edited(hour, minute). Its segments (hour, minute and, on the
// 12-hour clock, AM/PM) take the focus in turn with Tab or Left/Right; Up/Down and
// the mouse wheel step the focused one, wrapping around, and digits type it.
FocusScope {
    id: field

    // The stored time, 0...23 and 0...59.
    property int hour: 0
    property int minute: 0
    // 24-hour "07:45" in Chinese; 12-hour "7:45 AM" in English.
    property bool use24Hour: false
    property string amText: "AM"
    property string pmText: "PM"
    property color textColor: "black"
    property color focusColor: GlassPalette.accent
    property int pixelSize: Typography.body

    signal edited(int hour, int minute)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.description: hourSegment.text + ":" + minuteSegment.text + (use24Hour ? "" : " " + periodSegment.text)

    function ask(newHour, newMinute) {
        edited(((newHour % 24) + 24) % 24, ((newMinute % 60) + 60) % 60)
    }

    // Typed digits of the focused segment: a second digit completes the first.
    QtObject {
        id: typing
        property var segment: null
        property string digits: ""
        function clear() { segment = null; digits = "" }
    }
    Timer {
        id: typingPause
        interval: 1000
        onTriggered: typing.clear()
    }

    function type(segment, digit) {
        if (typing.segment !== segment)
            typing.clear()
        typing.segment = segment
        typing.digits += digit
        const value = parseInt(typing.digits)
        if (segment === hourSegment) {
            if (use24Hour)
                ask(value > 23 ? parseInt(digit) : value, minute)
            else {
                const twelve = value > 12 || value === 0 ? parseInt(digit) : value
                ask((twelve % 12) + (hour >= 12 ? 12 : 0), minute)
            }
        } else {
            ask(hour, value > 59 ? parseInt(digit) : value)
        }
        if (typing.digits.length >= 2)
            typing.clear()
        else
            typingPause.restart()
    }

    Row {
        id: row
        spacing: 1

        TimeSegment {
            id: hourSegment
            focus: true
            text: field.use24Hour ? String(field.hour).padStart(2, "0") : String(field.hour % 12 === 0 ? 12 : field.hour % 12)
            textColor: field.textColor
            focusColor: field.focusColor
            pixelSize: field.pixelSize
            Accessible.name: field.Accessible.name
            KeyNavigation.right: minuteSegment
            onStep: delta => field.ask(field.hour + delta, field.minute)
            onDigit: d => field.type(hourSegment, d)
        }
        Text {
            text: ":"
            color: field.textColor
            font.pixelSize: field.pixelSize
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        TimeSegment {
            id: minuteSegment
            text: String(field.minute).padStart(2, "0")
            textColor: field.textColor
            focusColor: field.focusColor
            pixelSize: field.pixelSize
            Accessible.name: field.Accessible.name
            KeyNavigation.left: hourSegment
            KeyNavigation.right: field.use24Hour ? null : periodSegment
            onStep: delta => field.ask(field.hour, field.minute + delta)
            onDigit: d => field.type(minuteSegment, d)
        }
        Item {
            width: field.use24Hour ? 0 : 4
            height: 1
        }
        TimeSegment {
            id: periodSegment
            visible: !field.use24Hour
            text: field.hour < 12 ? field.amText : field.pmText
            textColor: field.textColor
            focusColor: field.focusColor
            pixelSize: field.pixelSize
            Accessible.name: field.Accessible.name
            KeyNavigation.left: minuteSegment
            onStep: field.ask(field.hour + 12, field.minute)
            onLetter: l => {
                const wantsPm = l.toLowerCase() === field.pmText.charAt(0).toLowerCase()
                if (wantsPm !== (field.hour >= 12))
                    field.ask(field.hour + 12, field.minute)
            }
        }
    }
}
