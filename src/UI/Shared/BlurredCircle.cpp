/*
 * Draws a blurred disk as a mesh of triangles whose vertex opacities follow the blurred profile.
 * updatePaintNode samples coverage at evenly spaced radii, then builds a fan around the centre and
 * bands of quads outside it, leaving the blending between samples to the renderer. coverage
 * integrates the Gaussian numerically and takes its angular part from scaledBesselI0.
 */
#include "UI/Shared/BlurredCircle.h"

#include "UI/Shared/VertexColors.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <numbers>

BlurredCircle::BlurredCircle(QQuickItem *parent) : DrawnItem(parent)
{
}

void BlurredCircle::setColor(const QColor &color)
{
    assign(m_color, color);
}

void BlurredCircle::setBlurRadius(qreal radius)
{
    assign(m_blurRadius, radius);
}

namespace {

// The exponentially scaled modified Bessel function e^-x I0(x), x >= 0, by the
// polynomial approximations of Abramowitz and Stegun (9.8.1, 9.8.2).
qreal scaledBesselI0(qreal x)
{
    if (x <= 3.75) {
        const qreal t = (x / 3.75) * (x / 3.75);
        const qreal i0 =
            1 + t * (3.5156229 + t * (3.0899424 + t * (1.2067492 + t * (0.2659732 + t * (0.0360768 + t * 0.0045813)))));
        return i0 * std::exp(-x);
    }
    // This series has e^x already divided out, so a large x can't overflow as I0 itself would.
    const qreal t = 3.75 / x;
    return (0.39894228 +
            t * (0.01328592 +
                 t * (0.00225319 +
                      t * (-0.00157565 +
                           t * (0.00916281 + t * (-0.02057706 + t * (0.02635537 + t * (-0.01647633 + t * 0.00392377)))))))) /
           std::sqrt(x);
}

} // namespace

qreal BlurredCircle::coverage(qreal distance, qreal diskRadius, qreal deviation)
{
    // Without blur the division by the variance is impossible, so the edge becomes a ramp one unit
    // wide: for radius 50, distance 49.5 gives 1, 50 gives 0.5 and 50.5 gives 0.
    if (deviation <= 0)
        return std::clamp(diskRadius - distance + 0.5, 0.0, 1.0);
    // The Gaussian over the disk in polar coordinates, its angle integrated in
    // closed form: the integral over the disk's radii rho of
    // rho / s^2 * exp(-(r - rho)^2 / 2s^2) * e^-x I0(x), x = r rho / s^2,
    // taken where the Gaussian is not negligible, by the midpoint rule.
    const qreal variance = deviation * deviation;
    // Beyond six deviations the Gaussian is below e^-18. A point that far outside the disk leaves
    // an empty range and gets 0.
    const qreal from = std::max(0.0, distance - 6 * deviation);
    const qreal to = std::min(diskRadius, distance + 6 * deviation);
    if (to <= from)
        return 0;
    // Four steps per deviation: a full window of twelve deviations takes 48, and a narrow one
    // still gets 8.
    const int steps = std::clamp(int(std::ceil((to - from) / (deviation / 4))), 8, 400);
    const qreal step = (to - from) / steps;
    qreal sum = 0;
    for (int i = 0; i < steps; ++i) {
        const qreal rho = from + (i + 0.5) * step;
        const qreal gap = distance - rho;
        sum += rho / variance * std::exp(-gap * gap / (2 * variance)) * scaledBesselI0(distance * rho / variance);
    }
    return std::clamp(sum * step, 0.0, 1.0);
}

QSGNode *BlurredCircle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const qreal diskRadius = width() / 2;
    // The old node belongs to this function, so it must be deleted before returning null or it
    // would leak.
    if (diskRadius <= 0 || m_color.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = oldNode ? static_cast<QSGGeometryNode *>(oldNode) : VertexColors::makeNode();

    const qreal deviation = m_blurRadius / 2;
    // Width 200 and blur radius 60 give a disk radius of 100, a deviation of 30, a reach of 190
    // and 63 rings. The minimum of 1 leaves room for the unblurred ramp.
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
    // Must match the loops below exactly, as put advances a raw pointer without a bounds check.
    // With 63 rings this is 216 + 432 * 62 = 27000 vertices.
    geometry->allocate(3 * segments + 6 * segments * (rings - 1));
    auto *vertex = geometry->vertexDataAsColoredPoint2D();
    const QPointF centre(width() / 2, height() / 2);
    const auto put = [&](qreal radius, int segment, qreal share) {
        const qreal angle = 2 * std::numbers::pi * segment / segments;
        VertexColors::set(*vertex++, centre + radius * QPointF(std::cos(angle), std::sin(angle)), m_color, share);
    };
    // The innermost ring needs one triangle per segment, since its inner corners coincide. In the
    // last segment s + 1 is a full turn, which closes the circle.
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
    // A reused node keeps its geometry object, so the renderer has to be told that the contents
    // changed.
    geometry->markVertexDataDirty();
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
