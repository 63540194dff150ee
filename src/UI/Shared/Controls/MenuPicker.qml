import QtQuick
import QtQuick.Templates as T
import Thrumwicks

// A menu picker that shows the stored choice it is given (bind storedIndex) and
// writes only on the user's choice: pass index to the presenter in onActivated.
// Until the stored choice changes, the menu goes on showing it, also right after
// a pick. The model is a list of display names. Space, Return or a click opens
// the menu; Up/Down choose in it.
T.ComboBox {
    id: control

    property int storedIndex: -1

    property color textColor: "black"
    property color fill: Qt.rgba(1, 1, 1, 0.72)
    property color stroke: Qt.rgba(0, 0, 0, 0.08)
    property color menuFill: "white"
    property color menuText: "black"
    property color highlight: GlassPalette.accent

    currentIndex: storedIndex
    focusPolicy: Qt.StrongFocus
    implicitWidth: 200
    implicitHeight: 28
    leftPadding: 10
    rightPadding: 28
    font.pixelSize: Typography.body

    // A pick moves currentIndex by itself; put the stored choice back.
    Connections {
        target: control
        function onActivated() {
            control.currentIndex = Qt.binding(() => control.storedIndex)
        }
    }

    delegate: T.ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: ListView.view.width
        implicitHeight: 26
        leftPadding: 10
        rightPadding: 10
        highlighted: control.highlightedIndex === index
        text: modelData
        font: control.font
        contentItem: Text {
            text: row.text
            font: row.font
            color: row.highlighted ? "white" : control.menuText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 5
            color: row.highlighted ? control.highlight : "transparent"
        }
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.textColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    indicator: SymbolIcon {
        x: control.width - width - 9
        y: (control.height - height) / 2
        name: "chevron.down"
        color: control.textColor
        size: 10
    }

    background: Rectangle {
        radius: 7
        color: control.fill
        border.width: 1
        border.color: control.stroke

        FocusRing {
            target: control
            shapeRadius: 7
        }
    }

    popup: T.Popup {
        y: control.height + 4
        width: Math.max(control.width, 180)
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 320)
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: 9
            color: control.menuFill
            border.width: 1
            border.color: control.stroke
        }
    }
}
