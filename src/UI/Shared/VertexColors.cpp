/*
 * Makes scene graph nodes for coloured triangles and fills in their vertices, which the caller
 * first allocates in the node's geometry.
 */
#include "UI/Shared/VertexColors.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cmath>

namespace VertexColors {

QSGGeometryNode *makeNode()
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    // Without this flag and OwnsMaterial, deleting the node would leave both objects behind.
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void set(QSGGeometry::ColoredPoint2D &vertex, QPointF at, const QColor &color, qreal opacity)
{
    const float alpha = color.alphaF() * float(opacity);
    // Rounds to the nearest step, so 0.5 becomes 128; the value must lie in 0...1 to fit the byte.
    const auto byte = [](float value) { return uchar(std::lround(255 * value)); };
    vertex.set(float(at.x()), float(at.y()), byte(alpha * color.redF()), byte(alpha * color.greenF()),
               byte(alpha * color.blueF()), byte(alpha));
}

} // namespace VertexColors
