import QtQuick
import Thrumwicks

// The main window's content: the dashboard, and nothing else.
Item {
    id: root

    required property HomeDashboardPresenter presenter

    HomeDashboardView {
        anchors.fill: parent
        focus: true
        presenter: root.presenter
    }
}
