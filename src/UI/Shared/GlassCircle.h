#pragma once

#include <QColor>
#include <QMetaType>
#include <QtQmlIntegration/qqmlintegration.h>

// One blurred light of the glass background: its circle's diameter, blur radius and
// the offset of its centre from the centre of the background.
struct GlassCircle {
    Q_GADGET
    QML_VALUE_TYPE(glassCircle)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal diameter MEMBER diameter CONSTANT)
    Q_PROPERTY(qreal blurRadius MEMBER blurRadius CONSTANT)
    Q_PROPERTY(qreal offsetX MEMBER offsetX CONSTANT)
    Q_PROPERTY(qreal offsetY MEMBER offsetY CONSTANT)

public:
    QColor color;
    qreal diameter = 0;
    qreal blurRadius = 0;
    qreal offsetX = 0;
    qreal offsetY = 0;

    friend bool operator==(const GlassCircle &, const GlassCircle &) = default;
};
