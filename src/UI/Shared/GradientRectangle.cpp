/*
 * Draws the rounded rectangle as plain triangles whose vertices carry colour and opacity, so the
 * edges are smoothed by the geometry itself. updatePaintNode keeps one root node with a fill child
 * and a stroke child and refills both from the current properties on each call. Outline supplies
 * edge points at a given offset, Paint colours them along the gradient, and build joins rings of
 * such points into triangles. A ring of opacity 0 next to one of opacity 1 makes the soft edge.
 */
#include "UI/Shared/GradientRectangle.h"

#include "UI/Shared/VertexColors.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Half a pixel either side of an edge fades from covered to clear.
constexpr qreal fringe = 0.5;

struct Ring {
    qreal offset;  // outward from the shape's edge
    qreal opacity; // multiplies the colour's own
};

// Gives the same number of points at any offset, so point i of one ring faces point i of the next
// and build can join them by index.
class Outline {
public:
    Outline(QSizeF size, qreal radius) : size(size)
    {
        // The limit of half the shorter side keeps corner arcs from overlapping. The size must not
        // be negative, since std::clamp needs its lower bound at or below the upper.
        r = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2);
        // Larger corners get more segments: a radius of 12 gives 6 + 2 = 8 per corner, so 36
        // points in all. The cap of 32 bounds the vertex count.
        segments = std::clamp(int(std::ceil(r / 2)) + 2, 2, 32);
    }

    int pointCount() const { return 4 * (segments + 1); }

    // The i-th point of the edge moved outward by offset.
    QPointF point(int i, qreal offset) const
    {
        // Both ends of a corner's arc are points of their own; the straight sides are the gaps
        // between one corner's last point and the next one's first.
        const int corner = i / (segments + 1);
        const int step = i % (segments + 1);
        static const QPointF signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const QPointF centre(signs[corner].x() < 0 ? r : size.width() - r,
                             signs[corner].y() < 0 ? r : size.height() - r);
        // Clockwise from the top-leading corner, a quarter turn per corner.
        const qreal angle = std::numbers::pi * (1.0 + corner * 0.5 + 0.5 * step / segments);
        // An inward offset larger than the radius leaves no arc, so the remainder moves the point
        // diagonally inward as a square corner. With r = 2 and offset = -3 the top-leading centre
        // (2, 2) moves by 1 each way to (3, 3).
        const qreal reach = std::max(0.0, r + offset);
        return {centre.x() + reach * std::cos(angle) + (r + offset < 0 ? signs[corner].x() * (r + offset) : 0),
                centre.y() + reach * std::sin(angle) + (r + offset < 0 ? signs[corner].y() * (r + offset) : 0)};
    }

private:
    QSizeF size;
    qreal r;
    int segments;
};

class Paint {
public:
    Paint(QSizeF size, QColor start, QColor end, QPointF startPoint, QPointF endPoint)
        : start(start), end(end),
          from(startPoint.x() * size.width(), startPoint.y() * size.height()),
          axis(QPointF(endPoint.x() * size.width(), endPoint.y() * size.height()) - from)
    {
        lengthSquared = QPointF::dotProduct(axis, axis);
    }

    void colour(QSGGeometry::ColoredPoint2D &vertex, QPointF at, qreal opacity) const
    {
        // Projects the point onto the gradient's axis. On a 100 by 50 item with an axis from
        // corner to corner, the centre gives 6250 / 12500 = 0.5. Clamping keeps fringe points
        // outside the item within the two colours, and coinciding start and end points give the
        // start colour instead of a division by zero.
        const qreal t =
            lengthSquared > 0 ? std::clamp(QPointF::dotProduct(at - from, axis) / lengthSquared, 0.0, 1.0) : 0.0;
        const auto mix = [t](float a, float b) { return a + float(t) * (b - a); };
        const QColor here = QColor::fromRgbF(mix(start.redF(), end.redF()), mix(start.greenF(), end.greenF()),
                                             mix(start.blueF(), end.blueF()), mix(start.alphaF(), end.alphaF()));
        VertexColors::set(vertex, at, here, opacity);
    }

private:
    QColor start;
    QColor end;
    QPointF from;
    QPointF axis;
    qreal lengthSquared;
};

// Triangles between consecutive rings, and a fan inside the first one if asked.
void build(QSGGeometry &geometry, const Outline &outline, const Paint &paint, const QList<Ring> &rings,
           bool fillCentre, QPointF centre)
{
    const int n = outline.pointCount();
    // Must match the put calls below, which advance a raw pointer: one triangle per point for the
    // fan, two per point between neighbouring rings. A fill of 36 points needs 36 + 72 = 108
    // triangles, or 324 vertices.
    const int triangles = (fillCentre ? n : 0) + 2 * n * int(rings.size() - 1);
    geometry.allocate(3 * triangles);
    auto *vertex = geometry.vertexDataAsColoredPoint2D();
    const auto put = [&](QPointF at, qreal opacity) { paint.colour(*vertex++, at, opacity); };
    if (fillCentre) {
        for (int i = 0; i < n; ++i) {
            put(centre, rings.first().opacity);
            put(outline.point(i, rings.first().offset), rings.first().opacity);
            put(outline.point((i + 1) % n, rings.first().offset), rings.first().opacity);
        }
    }
    for (qsizetype k = 0; k + 1 < rings.size(); ++k) {
        const Ring a = rings.at(k);
        const Ring b = rings.at(k + 1);
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            put(outline.point(i, a.offset), a.opacity);
            put(outline.point(i, b.offset), b.opacity);
            put(outline.point(j, a.offset), a.opacity);
            put(outline.point(i, b.offset), b.opacity);
            put(outline.point(j, b.offset), b.opacity);
            put(outline.point(j, a.offset), a.opacity);
        }
    }
    geometry.markVertexDataDirty();
}

} // namespace

GradientRectangle::GradientRectangle(QQuickItem *parent) : DrawnItem(parent)
{
}

void GradientRectangle::setRadius(qreal radius)
{
    assign(m_radius, radius);
}

void GradientRectangle::setStartColor(const QColor &color)
{
    assign(m_startColor, color);
}

void GradientRectangle::setEndColor(const QColor &color)
{
    assign(m_endColor, color);
}

void GradientRectangle::setStartPoint(const QPointF &point)
{
    assign(m_startPoint, point);
}

void GradientRectangle::setEndPoint(const QPointF &point)
{
    assign(m_endPoint, point);
}

void GradientRectangle::setStrokeColor(const QColor &color)
{
    assign(m_strokeColor, color);
}

void GradientRectangle::setStrokeWidth(qreal width)
{
    assign(m_strokeWidth, width);
}

QSGNode *GradientRectangle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QSizeF size = this->size();
    // Returning null drops the item's node, so the old one is deleted here; its children go with
    // it.
    if (size.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // The fill is appended first, so the stroke is drawn over it. The firstChild and lastChild
        // lookups below rely on this order.
        root->appendChildNode(VertexColors::makeNode());
        root->appendChildNode(VertexColors::makeNode());
    }
    auto *fill = static_cast<QSGGeometryNode *>(root->firstChild());
    auto *stroke = static_cast<QSGGeometryNode *>(root->lastChild());

    const Outline outline(size, m_radius);
    const QPointF centre(size.width() / 2, size.height() / 2);
    build(*fill->geometry(), outline, Paint(size, m_startColor, m_endColor, m_startPoint, m_endPoint),
          {{-fringe, 1}, {fringe, 0}}, true, centre);
    fill->markDirty(QSGNode::DirtyGeometry);

    const qreal half = m_strokeWidth / 2;
    QList<Ring> strokeRings;
    // Rings run from outside to inside. A width of 3 gives offsets 2, 1, -1 and -2: a solid core
    // two pixels wide with a one-pixel fade on either side. At widths below 1 the two core rings
    // would cross, so a single ring on the edge carries the peak, with the width as its opacity.
    if (m_strokeColor.alpha() == 0 || m_strokeWidth <= 0)
        strokeRings = {};
    else if (m_strokeWidth <= 2 * fringe)
        strokeRings = {{half + fringe, 0}, {0, std::min(1.0, m_strokeWidth)}, {-half - fringe, 0}};
    else
        strokeRings = {{half + fringe, 0}, {half - fringe, 1}, {-half + fringe, 1}, {-half - fringe, 0}};
    // build needs at least one ring, as its triangle count uses the ring count minus one; no
    // stroke therefore means empty geometry.
    if (strokeRings.isEmpty())
        stroke->geometry()->allocate(0);
    else
        build(*stroke->geometry(), outline, Paint(size, m_strokeColor, m_strokeColor, {0, 0}, {0, 1}), strokeRings,
              false, centre);
    stroke->markDirty(QSGNode::DirtyGeometry);
    return root;
}
