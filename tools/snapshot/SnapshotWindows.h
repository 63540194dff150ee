#pragma once

#include <QPointF>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class ViewRig;

// One picture the snapshot tool takes in every scheme, language and scale.
struct SnapshotWindow {
    // The file name's stem: NAME-light-en@1x.png.
    QString name;
    QUrl view;
    // Made by ViewRig::presenter and given to the view as its "presenter".
    QString presenterClass;
    // A height of 0 takes the view's implicit height.
    QSize size;
    // Where the background shows, in fractions of the size, and what it shows:
    // the theme's, the glass one, or the theme's under the theme's scrim.
    QPointF backgroundProbe;
    enum class Background { theme, glass, themeUnderScrim } background = Background::theme;
    // Further initial properties of the view, such as an open tab.
    QVariantMap properties = {};
    // Sets the rig's state before the presenter is made, such as a missing permission.
    std::function<void(ViewRig &)> prepare = {};
};

const QList<SnapshotWindow> &snapshotWindows();
