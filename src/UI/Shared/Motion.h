#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The timing curves of the design's animations, as bezier splines for QML's
// easing.bezierCurve, and their durations in milliseconds.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QVariantList easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(int press MEMBER press CONSTANT)
    Q_PROPERTY(int schemeChange MEMBER schemeChange CONSTANT)

public:
    using QObject::QObject;

    static QVariantList easeOut() { return {0.0, 0.0, 0.58, 1.0, 1.0, 1.0}; }
    static QVariantList easeInOut() { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }

    // A button's pressed state, eased out.
    int press = 120;
    // The cross-fade of a colour-scheme change, eased in and out.
    int schemeChange = 220;
};
