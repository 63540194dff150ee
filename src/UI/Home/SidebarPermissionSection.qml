import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Thrumwicks

// Whether the Input Monitoring permission is granted; while it is missing, a
// button that opens the guide and one that looks again.
ColumnLayout {
    id: section

    required property DashboardSidebarPresenter presenter
    required property themeColors colors

    spacing: 10

    SidebarSectionHeader {
        objectName: "permissionsHeader"
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        colors: section.colors
        title: section.presenter.permissionsSectionTitle
    }

    Item {
        objectName: "permissionCard"
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight + 22

        RectangularGlow {
            width: parent.width
            height: parent.height
            y: 3
            glowRadius: 8
            spread: 0
            cornerRadius: 12 + glowRadius
            color: section.presenter.permissionCardShadow
            opacity: section.presenter.permissionCardFill.a
            visible: color.a > 0
            Accessible.ignored: true
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: section.presenter.permissionCardFill
            border.color: section.presenter.permissionCardStroke
            border.width: section.presenter.permissionCardStrokeWidth
            Accessible.ignored: true
        }

        ColumnLayout {
            id: card
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 11
            anchors.bottomMargin: 11
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                SymbolIcon {
                    objectName: "permissionIcon"
                    name: section.presenter.permissionIcon
                    color: section.presenter.permissionIconColor
                    size: 13
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        objectName: "permissionStatus"
                        Layout.fillWidth: true
                        text: section.presenter.permissionStatusText
                        textFormat: Text.PlainText
                        font.pixelSize: Typography.subheadline
                        font.weight: Font.DemiBold
                        color: section.presenter.permissionStatusColor
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Text {
                        objectName: "permissionCaption"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: section.presenter.permissionCaption
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: section.presenter.permissionCaptionColor
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: !section.presenter.permissionGranted
                spacing: 8

                // A refresh that finds the permission granted takes the buttons
                // away; the focus one of them had goes on to the next control.
                onVisibleChanged: {
                    if (visible || !(requestButton.activeFocus || refreshButton.activeFocus))
                        return
                    const reason = requestButton.visualFocus || refreshButton.visualFocus ? Qt.TabFocusReason
                                                                                         : Qt.OtherFocusReason
                    const next = section.nextItemInFocusChain(true)
                    if (next)
                        next.forceActiveFocus(reason)
                }

                StyledButton {
                    id: requestButton
                    objectName: "requestPermissionButton"
                    Layout.fillWidth: true
                    buttonStyle: ButtonStyles.sidebarActionButtonStyle
                    text: section.presenter.requestPermissionTitle
                    Accessible.name: text
                    onClicked: section.presenter.requestPermission()
                }

                StyledButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    Layout.fillWidth: false
                    Layout.preferredWidth: 46
                    buttonStyle: ButtonStyles.sidebarActionButtonStyle
                    Accessible.name: section.presenter.refreshName
                    onClicked: section.presenter.refresh()
                    contentItem: Item {
                        implicitWidth: refreshIcon.implicitWidth
                        implicitHeight: refreshIcon.implicitHeight
                        SymbolIcon {
                            id: refreshIcon
                            anchors.centerIn: parent
                            name: section.presenter.refreshIcon
                            color: refreshButton.buttonStyle.foreground
                            size: 13
                        }
                    }
                }
            }
        }
    }
}
