#include "SnapshotWindows.h"

#include "ViewRig.h"
#include "UI/Shared/QmlEngineSetup.h"

// To add a window: one line with its view, its presenter, its size and a point
// where its background shows; a state to show goes in its initial properties or
// its prepare step.
const QList<SnapshotWindow> &snapshotWindows()
{
    using enum SnapshotWindow::Background;
    static const QList<SnapshotWindow> windows{
        {u"dashboard"_qs, QmlEngineSetup::viewUrl(u"UI/Home/HomeDashboardView.qml"), u"HomeDashboardPresenter"_qs,
         {1240, 820}, {0.005, 0.005}, theme},
        // A first opening without the permission: the guide is open.
        {u"dashboard-guide"_qs, QmlEngineSetup::viewUrl(u"UI/Home/HomeDashboardView.qml"), u"HomeDashboardPresenter"_qs,
         {1240, 820}, {0.005, 0.005}, themeUnderScrim, {}, [](ViewRig &rig) { rig.setPermissionGranted(false); }},
        {u"styles"_qs, QUrl(u"qrc:/snapshot/StyleGallery.qml"_qs), u"Presenter"_qs, {900, 620}, {0.01, 0.01}, theme},
    };
    return windows;
}
