import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The quiet-hours switch with its one-line summary and, while quiet hours are
// on, their start and end below it. The fields come and go with the stored
// switch, fading and growing from their top edge over 0.2 s.
ColumnLayout {
    id: row

    required property SidebarBehaviorPresenter presenter
    required property themeColors colors

    // 0 while quiet hours are off, 1 while on, eased between the two when the
    // stored switch changes.
    property real onShare: presenter.quietHoursEnabled ? 1 : 0
    Behavior on onShare {
        NumberAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut }
    }

    spacing: 6

    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight + 18

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: row.colors.surfaceFill
            Accessible.ignored: true
        }

        RowLayout {
            id: header
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10

            Rectangle {
                width: 7
                height: 7
                radius: 3.5
                readonly property color on: row.presenter.quietHoursDotOnColor
                // From the off colour to the opaque on colour.
                color: Qt.tint(row.presenter.quietHoursDotOffColor, Qt.rgba(on.r, on.g, on.b, row.onShare))
                Accessible.ignored: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    Layout.fillWidth: true
                    text: row.presenter.quietHoursTitle
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.subheadline
                    font.weight: Font.DemiBold
                    color: row.colors.textPrimary
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                Text {
                    objectName: "quietHoursSummary"
                    Layout.fillWidth: true
                    text: row.presenter.quietHoursSummary
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: row.presenter.quietHoursSummaryColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            AccentSwitch {
                objectName: "quietHoursSwitch"
                offTrack: row.presenter.switchOffTrack
                Accessible.name: row.presenter.quietHoursTitle
                Accessible.description: row.presenter.quietHoursSummary
                on: row.presenter.quietHoursEnabled
                onSwitched: on => row.presenter.setQuietHoursEnabled(on)
            }
        }
    }

    Item {
        id: fieldsSlot

        readonly property real shown: row.onShare

        Layout.fillWidth: true
        Layout.leftMargin: 16
        implicitHeight: fields.item ? fields.item.implicitHeight * shown : 0
        visible: fields.active

        Loader {
            id: fields
            width: parent.width
            active: row.presenter.quietHoursEnabled || fieldsSlot.shown > 0
            opacity: fieldsSlot.shown
            scale: 0.96 + 0.04 * fieldsSlot.shown
            transformOrigin: Item.Top
            sourceComponent: ColumnLayout {
                spacing: 6

                SidebarQuietTimeField {
                    Layout.fillWidth: true
                    timeObjectName: "quietStartField"
                    colors: row.colors
                    title: row.presenter.startTitle
                    hour: row.presenter.startHour
                    minute: row.presenter.startMinute
                    use24Hour: row.presenter.uses24HourClock
                    onEdited: (hour, minute) => row.presenter.setQuietHoursStart(hour, minute)
                }

                SidebarQuietTimeField {
                    Layout.fillWidth: true
                    timeObjectName: "quietEndField"
                    colors: row.colors
                    title: row.presenter.endTitle
                    hour: row.presenter.endHour
                    minute: row.presenter.endMinute
                    use24Hour: row.presenter.uses24HourClock
                    onEdited: (hour, minute) => row.presenter.setQuietHoursEnd(hour, minute)
                }
            }
        }
    }
}
