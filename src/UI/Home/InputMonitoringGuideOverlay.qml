import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Thrumwicks

// The Input Monitoring guide: a card over a scrim that dims the whole window.
// A click on the scrim, the close button, the secondary button and Escape only
// close it; the primary button closes it and then asks for the permission.
// It fades and grows in from 98 % over 0.18 s, and back out the same way.
FocusScope {
    id: overlay

    required property HomeDashboardPresenter presenter
    required property themeColors colors

    // 1 while the guide is open, eased between the two.
    property real shown: presenter.guideShown ? 1 : 0
    Behavior on shown {
        NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut }
    }

    // Visible from the moment it opens, so that its button takes the focus then.
    visible: presenter.guideShown || shown > 0
    opacity: shown
    focus: presenter.guideShown

    Keys.onEscapePressed: presenter.dismissGuide()

    // Each opening starts on the primary button, whichever button had the focus
    // when the guide last closed; its ring shows when the reason is the keyboard's.
    function takeFocus(reason) {
        authorizeButton.forceActiveFocus(reason)
        // The scope may have given it the focus already, for a reason of its own.
        authorizeButton.focusReason = reason
    }

    Rectangle {
        objectName: "guideScrim"
        anchors.fill: parent
        color: overlay.colors.scrimColor
        Accessible.ignored: true

        MouseArea {
            anchors.fill: parent
            enabled: overlay.presenter.guideShown
            onClicked: overlay.presenter.dismissGuide()
            // Nothing beneath the scrim is reached while the guide is open.
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: card
        objectName: "guideCard"

        anchors.centerIn: parent
        width: Math.min(560, overlay.width - 48)
        height: content.implicitHeight + 32
        scale: 0.98 + 0.02 * overlay.shown
        Accessible.role: Accessible.Dialog
        Accessible.name: overlay.presenter.guideTitle

        // Clicks on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        RectangularGlow {
            width: parent.width
            height: parent.height
            y: 16
            glowRadius: 28
            spread: 0
            cornerRadius: 20 + glowRadius
            color: Qt.rgba(0, 0, 0, 0.22)
            Accessible.ignored: true
        }

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: overlay.colors.dialogFill
            border.color: overlay.colors.dialogStroke
            border.width: 1
            Accessible.ignored: true
        }

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 16
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                GradientRectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 12
                    startColor: Qt.rgba(0.40, 0.44, 0.95, 1)
                    endColor: Qt.rgba(0.34, 0.50, 0.94, 1)
                    startPoint: Qt.point(0, 0)
                    endPoint: Qt.point(1, 1)
                    strokeColor: "transparent"

                    SymbolIcon {
                        anchors.centerIn: parent
                        name: overlay.presenter.guideIcon
                        color: "white"
                        size: Typography.headline
                    }
                }

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    spacing: 4

                    Text {
                        objectName: "guideTitle"
                        Layout.fillWidth: true
                        text: overlay.presenter.guideTitle
                        textFormat: Text.PlainText
                        font.pixelSize: Typography.title3
                        font.weight: Font.Bold
                        color: overlay.colors.dialogTextPrimary
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Text {
                        objectName: "guideSubtitle"
                        Layout.fillWidth: true
                        text: overlay.presenter.guideSubtitle
                        textFormat: Text.PlainText
                        font.pixelSize: Typography.subheadline
                        color: overlay.colors.dialogTextSecondary
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                DashboardCloseButton {
                    id: closeButton
                    objectName: "guideCloseButton"
                    Layout.alignment: Qt.AlignTop
                    colors: overlay.colors
                    iconName: overlay.presenter.guideCloseIcon
                    Accessible.name: overlay.presenter.guideCloseName
                    KeyNavigation.tab: secondaryButton
                    KeyNavigation.backtab: authorizeButton
                    onClicked: overlay.presenter.dismissGuide()
                }
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: guideText.implicitHeight + 24

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: overlay.colors.dialogInsetFill
                    border.color: overlay.colors.dialogInsetStroke
                    border.width: 1
                    Accessible.ignored: true
                }

                Text {
                    id: guideText
                    objectName: "guideText"
                    anchors.fill: parent
                    anchors.margins: 12
                    text: overlay.presenter.guideText
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.subheadline
                    color: overlay.colors.dialogTextBody
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: guideLine.height + 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text

                    FontMetrics {
                        id: guideLine
                        font: guideText.font
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                StyledButton {
                    id: secondaryButton
                    objectName: "guideSecondaryButton"
                    KeyNavigation.tab: authorizeButton
                    KeyNavigation.backtab: closeButton
                    buttonStyle: ButtonStyles.dashboardSecondaryButtonStyle
                    text: overlay.presenter.guideSecondaryButtonTitle
                    Accessible.name: text
                    onClicked: overlay.presenter.dismissGuide()
                }

                Item {
                    Layout.fillWidth: true
                }

                StyledButton {
                    id: authorizeButton
                    objectName: "guideAuthorizeButton"
                    // Tab goes round the card's three buttons and nowhere else.
                    KeyNavigation.tab: closeButton
                    KeyNavigation.backtab: secondaryButton
                    buttonStyle: ButtonStyles.dashboardPrimaryButtonStyle
                    text: overlay.presenter.guideAuthorizeTitle
                    Accessible.name: text
                    focus: true
                    onClicked: overlay.presenter.authorize()
                }
            }
        }
    }
}
