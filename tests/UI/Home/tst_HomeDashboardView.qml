import QtQuick
import QtTest
import Thrumwicks
import Thrumwicks.Testing

TestCase {
    id: testCase
    name: "HomeDashboardView"
    when: windowShown
    visible: true
    width: 1240
    height: 820

    Component {
        id: dashboard
        HomeDashboardView {
            anchors.fill: parent
        }
    }

    function init() {
        failOnWarning(/Failed to get image from provider/)
        ViewRig.reset()
    }

    function makeDashboard() {
        const view = createTemporaryObject(dashboard, testCase, {presenter: ViewRig.presenter("HomeDashboardPresenter")})
        verify(view)
        waitForRendering(view)
        return view
    }

    function test_loads() {
        const view = makeDashboard()
        compare(findChild(view, "sidebarColumn").width, 250)
    }
}
