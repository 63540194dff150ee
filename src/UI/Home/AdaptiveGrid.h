#pragma once

#include <QtGlobal>

// An adaptive grid: as many columns as fit at the minimum width with the spacing
// between them, never fewer than one, sharing the width equally.
namespace AdaptiveGrid {

int columnCount(qreal width, qreal minimumItemWidth, qreal spacing);
qreal itemWidth(qreal width, int columns, qreal spacing);

} // namespace AdaptiveGrid
