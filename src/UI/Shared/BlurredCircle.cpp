#include "UI/Shared/BlurredCircle.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <numbers>

BlurredCircle::BlurredCircle(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &BlurredCircle::appearanceChanged, this, &QQuickItem::update);
}

void BlurredCircle::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit appearanceChanged();
}

void BlurredCircle::setBlurRadius(qreal radius)
{
    if (m_blurRadius == radius)
        return;
    m_blurRadius = radius;
    emit appearanceChanged();
}

void BlurredCircle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

qreal BlurredCircle::coverage(qreal distance, qreal diskRadius, qreal deviation)
{
    if (deviation <= 0)
        return std::clamp(diskRadius - distance + 0.5, 0.0, 1.0);
    // The Gaussian over the disk in polar coordinates about the disk's centre,
    // by the midpoint rule; the angle runs over half a turn, by symmetry.
    constexpr int radialSteps = 40;
    constexpr int angularSteps = 32;
    const qreal twoVariance = 2 * deviation * deviation;
    const qreal dRho = diskRadius / radialSteps;
    const qreal dTheta = std::numbers::pi / angularSteps;
    qreal sum = 0;
    for (int i = 0; i < radialSteps; ++i) {
        const qreal rho = (i + 0.5) * dRho;
        qreal ring = 0;
        for (int j = 0; j < angularSteps; ++j) {
            const qreal theta = (j + 0.5) * dTheta;
            const qreal squared = distance * distance + rho * rho - 2 * distance * rho * std::cos(theta);
            ring += std::exp(-squared / twoVariance);
        }
        sum += rho * ring;
    }
    return std::clamp(2 * sum * dRho * dTheta / (std::numbers::pi * twoVariance), 0.0, 1.0);
}

QSGNode *BlurredCircle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const qreal diskRadius = width() / 2;
    if (diskRadius <= 0 || m_color.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    const qreal deviation = m_blurRadius / 2;
    const qreal reach = diskRadius + std::max(3 * deviation, 1.0);
    const int rings = std::clamp(int(reach / 3), 16, 96);
    constexpr int segments = 72;
    QList<qreal> radii;
    QList<qreal> shares;
    for (int k = 0; k <= rings; ++k) {
        radii.append(reach * k / rings);
        shares.append(coverage(radii.last(), diskRadius, deviation));
    }

    QSGGeometry *geometry = node->geometry();
    geometry->allocate(3 * segments + 6 * segments * (rings - 1));
    auto *vertex = geometry->vertexDataAsColoredPoint2D();
    const QPointF centre(width() / 2, height() / 2);
    const auto put = [&](qreal radius, int segment, qreal share) {
        const qreal angle = 2 * std::numbers::pi * segment / segments;
        const float alpha = m_color.alphaF() * float(share);
        vertex++->set(float(centre.x() + radius * std::cos(angle)), float(centre.y() + radius * std::sin(angle)),
                      uchar(std::lround(255 * alpha * m_color.redF())),
                      uchar(std::lround(255 * alpha * m_color.greenF())),
                      uchar(std::lround(255 * alpha * m_color.blueF())), uchar(std::lround(255 * alpha)));
    };
    for (int s = 0; s < segments; ++s) {
        put(0, s, shares.at(0));
        put(radii.at(1), s, shares.at(1));
        put(radii.at(1), s + 1, shares.at(1));
    }
    for (int k = 1; k < rings; ++k) {
        for (int s = 0; s < segments; ++s) {
            put(radii.at(k), s, shares.at(k));
            put(radii.at(k + 1), s, shares.at(k + 1));
            put(radii.at(k), s + 1, shares.at(k));
            put(radii.at(k + 1), s, shares.at(k + 1));
            put(radii.at(k + 1), s + 1, shares.at(k + 1));
            put(radii.at(k), s + 1, shares.at(k));
        }
    }
    geometry->markVertexDataDirty();
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
