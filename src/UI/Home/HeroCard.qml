import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Thrumwicks

// The greeting at the top of the dashboard's centre column: the title, a short
// description, the website link, and the keyboard drawing at the trailing edge.
Item {
    id: card

    required property HeroCardPresenter presenter
    readonly property themeColors theme: presenter.theme

    implicitWidth: content.implicitWidth + 44
    implicitHeight: content.implicitHeight + 44

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: card.theme.surfaceFillStrong
        border.color: card.theme.surfaceStroke
        border.width: 1
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 22
        spacing: 14

        // Fills the width the drawing leaves, which pushes the drawing to the
        // trailing edge.
        ColumnLayout {
            objectName: "heroTextColumn"
            Layout.fillWidth: true
            spacing: 10

            Text {
                objectName: "heroTitle"
                text: card.presenter.heroTitle
                textFormat: Text.PlainText
                font.pixelSize: 44
                font.weight: Font.Bold
                color: card.theme.textPrimary
                // Two more pixels between the lines than the font's own spacing,
                // whichever font (Latin or CJK) sets the line.
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1 + 2 / titleMetrics.height

                FontMetrics {
                    id: titleMetrics
                    font.pixelSize: 44
                    font.weight: Font.Bold
                }
            }

            ColumnLayout {
                spacing: 4

                Text {
                    objectName: "heroDescription"
                    Layout.fillWidth: true
                    text: card.presenter.heroDescription
                    textFormat: Text.PlainText
                    font.pixelSize: Typography.headline
                    font.weight: Font.Bold
                    color: card.theme.textSecondary
                    wrapMode: Text.Wrap
                }

                T.AbstractButton {
                    id: websiteLink

                    objectName: "heroWebsiteLink"
                    visible: card.presenter.showsWebsiteLink
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    text: card.presenter.heroWebsiteLabel
                    implicitWidth: implicitContentWidth
                    implicitHeight: implicitContentHeight
                    contentItem: Text {
                        text: websiteLink.text
                        textFormat: Text.PlainText
                        font.pixelSize: Typography.headline
                        font.weight: Font.Bold
                        font.underline: true
                        color: card.theme.linkAccent
                    }
                    background: FocusRing {
                        target: websiteLink
                        shapeRadius: 3
                    }
                    onClicked: card.presenter.openWebsite()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        HeroKeyboardGraphic {
            objectName: "heroGraphic"
            theme: card.theme
        }
    }
}
