#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>

class QSGGeometryNode;

// Shapes drawn as triangles whose vertices carry their colours, for the items that
// draw gradients and soft light without an offscreen pass.
namespace VertexColors {

// A node that owns an empty triangle geometry and a vertex-colour material.
QSGGeometryNode *makeNode();

// Writes the vertex at the point in the colour times the opacity, premultiplied
// as the material blends.
void set(QSGGeometry::ColoredPoint2D &vertex, QPointF at, const QColor &color, qreal opacity);

} // namespace VertexColors
