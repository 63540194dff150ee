#pragma once

#include "UI/Shared/DrawnItem.h"

#include <QColor>
#include <QPointF>

class QSGGeometryNode;

// A rounded rectangle filled with a two-colour linear gradient in any direction,
// with an optional stroke centred on its edge, antialiased. Qt Quick's Rectangle
// knows only vertical and horizontal gradients; this draws the diagonal ones too,
// with vertex colours, so it needs no offscreen pass. A radius of half the
// shorter side makes a capsule.
class GradientRectangle : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY appearanceChanged)
    // Where the gradient starts and ends, in fractions of the size: (0, 0) is the
    // top-leading corner, (1, 1) the bottom-trailing one.
    Q_PROPERTY(QPointF startPoint READ startPoint WRITE setStartPoint NOTIFY appearanceChanged)
    Q_PROPERTY(QPointF endPoint READ endPoint WRITE setEndPoint NOTIFY appearanceChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY appearanceChanged)

public:
    explicit GradientRectangle(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor &color);
    QPointF startPoint() const { return m_startPoint; }
    void setStartPoint(const QPointF &point);
    QPointF endPoint() const { return m_endPoint; }
    void setEndPoint(const QPointF &point);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    qreal m_radius = 0;
    QColor m_startColor = Qt::white;
    QColor m_endColor = Qt::white;
    QPointF m_startPoint{0, 0};
    QPointF m_endPoint{0, 1};
    QColor m_strokeColor = Qt::transparent;
    qreal m_strokeWidth = 1;
};
