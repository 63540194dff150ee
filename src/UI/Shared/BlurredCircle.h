#pragma once

#include "UI/Shared/DrawnItem.h"

#include <QColor>

// A filled circle seen through a Gaussian blur: the soft coloured light behind the
// windows. The item's width is the circle's diameter; the light spreads beyond
// the item by three standard deviations. The blurred profile is worked out once
// per size and drawn with vertex colours, so no offscreen blur pass runs, and a
// window of several of them costs nothing while nothing changes.
class BlurredCircle : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    // The design's blur radius; its standard deviation is half of it.
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY appearanceChanged)

public:
    explicit BlurredCircle(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal radius);

    // The covered share (0...1) at a distance from the centre of a disk of the
    // radius blurred with the standard deviation.
    static qreal coverage(qreal distance, qreal diskRadius, qreal deviation);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    QColor m_color = Qt::white;
    qreal m_blurRadius = 0;
};
