#include "SnapshotWindows.h"

#include "UI/Shared/QmlEngineSetup.h"

// To add a window: one line with its view, its presenter, its size and a point
// where its background shows.
const QList<SnapshotWindow> &snapshotWindows()
{
    using enum SnapshotWindow::Background;
    static const QList<SnapshotWindow> windows{
        {u"styles"_qs, QUrl(u"qrc:/snapshot/StyleGallery.qml"_qs), u"Presenter"_qs, {900, 620}, {0.01, 0.01}, theme},
    };
    return windows;
}
