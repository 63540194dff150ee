import QtQuick
import Thrumwicks

// The main window's content: the dashboard.
Item {
    id: root

    required property Presenter presenter

    Rectangle {
        anchors.fill: parent
        color: root.presenter.theme.backgroundTop
    }
}
