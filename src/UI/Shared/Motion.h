#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointF>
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
    Q_PROPERTY(int press READ press CONSTANT)
    Q_PROPERTY(int schemeChange READ schemeChange CONSTANT)

public:
    using QObject::QObject;

    static QVariantList easeOut() { return {0.0, 0.0, 0.58, 1.0, 1.0, 1.0}; }
    static QVariantList easeInOut() { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }
    // The same curve for C++ animations.
    static QEasingCurve easeInOutCurve()
    {
        const QVariantList points = easeInOut();
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(points[0].toReal(), points[1].toReal()),
                                    QPointF(points[2].toReal(), points[3].toReal()),
                                    QPointF(points[4].toReal(), points[5].toReal()));
        return curve;
    }

    // A button's pressed state, eased out.
    static int press() { return 120; }
    // The cross-fade of a colour-scheme change, eased in and out.
    static int schemeChange() { return 220; }
};
