import QtQuick

// The handle of the dashboard's scroll bars, shown as long as its bar is.
Rectangle {
    implicitWidth: 6
    implicitHeight: 6
    radius: 3
    color: Qt.rgba(0.5, 0.5, 0.5, 0.75)
    Accessible.ignored: true
}
