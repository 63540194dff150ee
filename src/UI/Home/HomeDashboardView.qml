import QtQuick
import Thrumwicks

// The dashboard window's content: the sidebar and the centre cards over the
// background, and the Input Monitoring guide above them.
Item {
    id: view

    required property HomeDashboardPresenter presenter

    implicitWidth: 1240
    implicitHeight: 820

    Component.onCompleted: presenter.windowShown()
}
