import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Thrumwicks

// The one button of every window, drawn whole from a style description (see
// ButtonStyles): the label in white, the padded shape with its fill, stroke and
// shadow, and the pressed state eased out over 0.12 s. For a symbol label set
// contentItem; its colour should be buttonStyle.foreground.
T.Button {
    id: control

    required property buttonStyleDescription buttonStyle

    readonly property bool shownPressed: control.down
    readonly property real shapeRadius: buttonStyle.capsule ? height / 2 : buttonStyle.cornerRadius

    focusPolicy: Qt.StrongFocus
    // An icon-only button names its action instead.
    Accessible.name: text
    font.pixelSize: buttonStyle.fontPixelSize > 0 ? buttonStyle.fontPixelSize : Typography.body
    font.weight: buttonStyle.fontWeight
    leftPadding: buttonStyle.horizontalPadding
    rightPadding: buttonStyle.horizontalPadding
    topPadding: buttonStyle.verticalPadding
    bottomPadding: buttonStyle.verticalPadding
    implicitWidth: buttonStyle.fixedSize > 0
                   ? buttonStyle.fixedSize
                   : Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: buttonStyle.fixedSize > 0
                    ? buttonStyle.fixedSize
                    : Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    Layout.fillWidth: buttonStyle.fillsWidth

    scale: shownPressed ? buttonStyle.pressedScale : 1
    Behavior on scale { PressAnimation {} }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.buttonStyle.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: control.buttonStyle.fixedSize
        implicitHeight: control.buttonStyle.fixedSize

        RectangularGlow {
            id: shadow
            Accessible.ignored: true
            width: parent.width
            height: parent.height
            y: control.shownPressed ? control.buttonStyle.pressedShadowY : control.buttonStyle.shadowY
            glowRadius: control.shownPressed ? control.buttonStyle.pressedShadowRadius
                                             : control.buttonStyle.shadowRadius
            spread: 0
            cornerRadius: control.shapeRadius + glowRadius
            // A translucent shape casts a fainter shadow.
            color: control.shownPressed ? control.buttonStyle.pressedShadowColor : control.buttonStyle.shadowColor
            opacity: Math.max(control.buttonStyle.fill.start.a, control.buttonStyle.fill.end.a)
            Behavior on glowRadius { PressAnimation {} }
            Behavior on y { PressAnimation {} }
            Behavior on color { PressColorAnimation {} }
        }

        GradientRectangle {
            anchors.fill: parent
            radius: control.shapeRadius
            startPoint: control.buttonStyle.fillStart
            endPoint: control.buttonStyle.fillEnd
            startColor: control.shownPressed ? control.buttonStyle.pressedFill.start : control.buttonStyle.fill.start
            endColor: control.shownPressed ? control.buttonStyle.pressedFill.end : control.buttonStyle.fill.end
            strokeColor: control.buttonStyle.stroke
            strokeWidth: 1
            Behavior on startColor { PressColorAnimation {} }
            Behavior on endColor { PressColorAnimation {} }
        }

        FocusRing {
            target: control
            shapeRadius: control.shapeRadius
        }
    }
}
