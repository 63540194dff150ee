import QtQuick
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Thrumwicks

// A row of equal segments in a capsule, the stored choice under a gradient pill.
// A segment asks for its choice through picked(index); the pill slides there
// over 0.2 s once the stored choice changes, and not before.
Item {
    id: switcher

    required property themeColors colors
    required property var labels
    required property int selectedIndex
    // Labels on one line that shrink to 80 % before they are cut short.
    property bool shrinksLabels: false
    property color pillStart
    property color pillEnd
    property color pillShadow

    signal picked(int index)

    readonly property real segmentWidth: labels.length > 0 ? (width - 6 - 2 * (labels.length - 1)) / labels.length : 0
    // Whether the pill is on its way to the stored choice.
    readonly property bool moving: pillMotion.running

    implicitWidth: 200
    implicitHeight: segmentHeight.implicitHeight + 12 + 6
    Accessible.role: Accessible.Grouping

    // The height of one line of label text.
    Text {
        id: segmentHeight
        visible: false
        text: "Ag中"
        font.pixelSize: Typography.subheadline
        font.weight: Font.DemiBold
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: switcher.colors.surfaceFill
        border.color: switcher.colors.cardStroke
        border.width: 1
        Accessible.ignored: true
    }

    Item {
        id: pill

        // The stored choice, eased when it changes; a change of width moves
        // the pill at once.
        property real shownIndex: switcher.selectedIndex
        Behavior on shownIndex {
            NumberAnimation {
                id: pillMotion
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.easeInOut
            }
        }

        objectName: "selectionPill"
        x: 3 + shownIndex * (switcher.segmentWidth + 2)
        y: 3
        width: switcher.segmentWidth
        height: switcher.height - 6
        visible: switcher.selectedIndex >= 0 && switcher.selectedIndex < switcher.labels.length
        Accessible.ignored: true

        RectangularGlow {
            width: parent.width
            height: parent.height
            y: 2
            glowRadius: 4
            spread: 0
            cornerRadius: height / 2 + glowRadius
            color: switcher.pillShadow
        }

        GradientRectangle {
            anchors.fill: parent
            radius: height / 2
            startColor: switcher.pillStart
            endColor: switcher.pillEnd
            startPoint: Qt.point(0, 0.5)
            endPoint: Qt.point(1, 0.5)
            strokeColor: "transparent"
        }
    }

    Row {
        x: 3
        y: 3
        spacing: 2

        Repeater {
            model: switcher.labels

            T.AbstractButton {
                id: segment

                required property int index
                required property string modelData
                readonly property bool selected: index === switcher.selectedIndex
                // 1 while selected, eased with the pill.
                property real selectedness: selected ? 1 : 0
                Behavior on selectedness {
                    NumberAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut }
                }

                objectName: "segment" + index
                width: switcher.segmentWidth
                height: switcher.height - 6
                focusPolicy: Qt.StrongFocus
                text: modelData
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: switcher.picked(index)

                contentItem: Text {
                    text: segment.modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Typography.subheadline
                    font.weight: segment.selected ? Font.DemiBold : Font.Medium
                    // From the unselected colour to white.
                    color: Qt.tint(switcher.colors.textSecondary, Qt.rgba(1, 1, 1, segment.selectedness))
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: switcher.shrinksLabels ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: Math.ceil(Typography.subheadline * 0.8)
                    leftPadding: 2
                    rightPadding: 2
                }

                // On the selected segment the accent ring would vanish into the
                // pill, so there it is white and just inside the pill's edge.
                background: FocusRing {
                    target: segment
                    shapeRadius: height / 2
                    anchors.margins: segment.selected ? 2 : 0
                    border.color: segment.selected ? "white" : GlassPalette.accent
                }
            }
        }
    }
}
