import QtQuick
import Qt5Compat.GraphicalEffects
import Thrumwicks

// The hero card's drawing, from shapes alone: a gradient canvas with two blurred
// blobs, a small keyboard tilted back and turned a little, and sound waves.
// Decoration: assistive technology skips it.
Item {
    id: graphic

    required property themeColors theme

    readonly property color accentPink: Qt.rgba(0.97, 0.62, 0.84, 1)
    readonly property color accentViolet: Qt.rgba(0.56, 0.50, 0.96, 1)
    readonly property color accentBlue: Qt.rgba(0.60, 0.81, 1.0, 1)

    implicitWidth: 260
    implicitHeight: 170
    Accessible.ignored: true

    Item {
        id: canvas

        anchors.fill: parent
        // The blobs are cut off at the canvas's rounded edge.
        layer.enabled: true
        layer.smooth: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: canvas.width
                height: canvas.height
                radius: 20
            }
        }

        GradientRectangle {
            anchors.fill: parent
            radius: 20
            startColor: graphic.theme.heroCanvasTop
            endColor: graphic.theme.heroCanvasBottom
            startPoint: Qt.point(0, 0)
            endPoint: Qt.point(1, 1)
        }

        BlurredCircle {
            width: 112
            height: 112
            x: (parent.width - width) / 2 - 82
            y: (parent.height - height) / 2 - 54
            color: Qt.rgba(0.97, 0.56, 0.82, 0.24)
            blurRadius: 18
        }

        BlurredCircle {
            width: 136
            height: 136
            x: (parent.width - width) / 2 + 82
            y: (parent.height - height) / 2 + 58
            color: Qt.rgba(0.38, 0.58, 1.0, 0.24)
            blurRadius: 22
        }
    }

    // The keyboard and the waves lie well inside the canvas and need no mask.
    Item {
        anchors.fill: parent

        Item {
            id: keyboard

            width: plate.width
            height: plate.height
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2 + 5

            // Tilted back by 8 degrees about its horizontal axis, seen in
            // perspective from a distance of its larger side, then turned.
            transform: [
                Matrix4x4 {
                    matrix: {
                        const angle = 8 * Math.PI / 180
                        const c = Math.cos(angle)
                        const s = Math.sin(angle)
                        const d = Math.max(keyboard.width, keyboard.height)
                        const toCentre = Qt.matrix4x4(1, 0, 0, -keyboard.width / 2,
                                                      0, 1, 0, -keyboard.height / 2,
                                                      0, 0, 1, 0,
                                                      0, 0, 0, 1)
                        const tilt = Qt.matrix4x4(1, 0, 0, 0,
                                                  0, c, -s, 0,
                                                  0, s, c, 0,
                                                  0, 0, 0, 1)
                        const perspective = Qt.matrix4x4(1, 0, 0, 0,
                                                         0, 1, 0, 0,
                                                         0, 0, 1, 0,
                                                         0, 0, -1 / d, 1)
                        const back = Qt.matrix4x4(1, 0, 0, keyboard.width / 2,
                                                  0, 1, 0, keyboard.height / 2,
                                                  0, 0, 1, 0,
                                                  0, 0, 0, 1)
                        // Depth is dropped once the perspective is in w: the scene's
                        // depth range would cut off the part that comes forward.
                        const flat = Qt.matrix4x4(1, 0, 0, 0,
                                                  0, 1, 0, 0,
                                                  0, 0, 0, 0,
                                                  0, 0, 0, 1)
                        return flat.times(back.times(perspective.times(tilt.times(toCentre))))
                    }
                },
                Rotation {
                    origin.x: keyboard.width / 2
                    origin.y: keyboard.height / 2
                    angle: -3
                }
            ]

            RectangularGlow {
                width: plate.width
                height: plate.height
                y: 14
                glowRadius: 16
                spread: 0
                cornerRadius: 32
                color: Qt.rgba(0.35, 0.39, 0.76, 0.20)
            }

            RectangularGlow {
                width: plate.width
                height: plate.height
                y: 5
                glowRadius: 3
                spread: 0
                cornerRadius: 19
                color: Qt.rgba(0.31, 0.35, 0.70, 0.24)
            }

            GradientRectangle {
                id: plate

                width: rows.width + 20
                height: rows.height + 23
                radius: 16
                startColor: graphic.theme.heroKeyboardTop
                endColor: graphic.theme.heroKeyboardBottom
                startPoint: Qt.point(0, 0)
                endPoint: Qt.point(0, 1)
                strokeColor: graphic.theme.heroKeycapStroke
                strokeWidth: 2

                Column {
                    id: rows

                    x: 10
                    y: 10
                    spacing: 5

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 5
                        Repeater {
                            model: 8
                            HeroKeycap {
                                required property int index
                                width: 18
                                fill: index === 1 ? graphic.accentPink : graphic.theme.heroKeycapFill
                                stroke: graphic.theme.heroKeycapStroke
                            }
                        }
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 5
                        HeroKeycap {
                            width: 25
                            fill: graphic.theme.heroKeycapFill
                            stroke: graphic.theme.heroKeycapStroke
                        }
                        Repeater {
                            model: 6
                            HeroKeycap {
                                required property int index
                                width: 18
                                fill: index === 4 ? graphic.accentViolet : graphic.theme.heroKeycapFill
                                stroke: graphic.theme.heroKeycapStroke
                            }
                        }
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 5
                        HeroKeycap {
                            width: 31
                            fill: graphic.accentBlue
                            stroke: graphic.theme.heroKeycapStroke
                        }
                        HeroKeycap {
                            width: 81
                            fill: Qt.rgba(graphic.theme.heroKeycapFill.r, graphic.theme.heroKeycapFill.g,
                                          graphic.theme.heroKeycapFill.b, graphic.theme.heroKeycapFill.a * 0.9)
                            stroke: graphic.theme.heroKeycapStroke
                        }
                        HeroKeycap {
                            width: 37
                            fill: graphic.accentViolet
                            stroke: graphic.theme.heroKeycapStroke
                        }
                    }
                }
            }
        }

        HeroSoundWaves {
            x: (parent.width - width) / 2 + 80
            y: (parent.height - height) / 2 - 57
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "transparent"
        border.color: graphic.theme.heroCanvasStroke
        border.width: 1
    }
}
