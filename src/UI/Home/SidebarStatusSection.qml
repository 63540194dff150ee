import QtQuick
import QtQuick.Layouts
import Thrumwicks

// Whether key monitoring runs, with the switch that turns the key sounds on or
// off, and the master volume and current sound.
ColumnLayout {
    id: section

    required property DashboardSidebarPresenter presenter
    required property themeColors colors

    spacing: 10

    SidebarSectionHeader {
        objectName: "statusHeader"
        colors: section.colors
        title: section.presenter.statusSectionTitle
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        Item {
            objectName: "monitoringRow"
            Layout.fillWidth: true
            implicitHeight: monitoringContent.implicitHeight + 18

            Rectangle {
                objectName: "monitoringRowFill"
                anchors.fill: parent
                radius: 10
                color: section.presenter.monitoringRowFill
                border.color: section.presenter.monitoringRowStroke
                border.width: 1
                Accessible.ignored: true
            }

            ColumnLayout {
                id: monitoringContent
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 9
                anchors.bottomMargin: 9
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Rectangle {
                        width: 7
                        height: 7
                        radius: 3.5
                        color: section.presenter.monitoringDotColor
                        Accessible.ignored: true
                    }

                    Text {
                        objectName: "monitoringTitle"
                        Layout.fillWidth: true
                        text: section.presenter.monitoringTitle
                        textFormat: Text.PlainText
                        font.pixelSize: Typography.subheadline
                        font.weight: Font.DemiBold
                        color: section.colors.textPrimary
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }

                    AccentSwitch {
                        objectName: "monitoringSwitch"
                        offTrack: section.presenter.switchOffTrack
                        Accessible.name: section.presenter.monitoringTitle
                        Accessible.description: section.presenter.monitoringCaption
                        on: section.presenter.isMonitoring
                        onSwitched: on => section.presenter.setMonitoring(on)
                    }
                }

                Text {
                    objectName: "monitoringCaption"
                    Layout.fillWidth: true
                    Layout.leftMargin: 17
                    text: section.presenter.monitoringCaption
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.caption
                    font.weight: Font.Medium
                    color: section.presenter.monitoringCaptionColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
        }

        SidebarStatusPill {
            objectName: "volumePill"
            Layout.fillWidth: true
            colors: section.colors
            dotColor: section.presenter.volumeDotColor
            title: section.presenter.volumeTitle
            value: section.presenter.volumeText
        }

        SidebarStatusPill {
            objectName: "soundPill"
            Layout.fillWidth: true
            colors: section.colors
            dotColor: section.presenter.soundDotColor
            title: section.presenter.soundTitle
            value: section.presenter.soundName
        }
    }
}
