import QtQuick

// One symbol of our icon set, drawn by the "icons" image provider at the pixel
// size it covers on this screen, so it stays sharp at any scale. A name the set
// lacks loads nothing and QML warns "Failed to get image from provider"; status
// is then Image.Error. Decoration: assistive technology skips it unless the
// caller gives it an accessible name.
Item {
    id: root

    property string name
    property color color: "black"
    property real size: 16
    readonly property alias status: image.status

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Graphic
    Accessible.ignored: Accessible.name === ""

    Image {
        id: image

        anchors.centerIn: parent
        width: root.size
        height: root.size
        // QML writes a colour as "#RRGGBB", or "#AARRGGBB" when translucent.
        source: root.name === "" ? "" : "image://icons/" + root.name + "/" + root.color.toString().slice(1)
        // In logical pixels: Image asks the provider for this times the
        // screen's device pixel ratio.
        sourceSize.width: root.size
        sourceSize.height: root.size
        fillMode: Image.PreserveAspectFit
    }
}
