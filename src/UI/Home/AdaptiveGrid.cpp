/*
 * Computes how many equal columns fit a width, and how wide each becomes.
 */
#include "UI/Home/AdaptiveGrid.h"

#include <algorithm>
#include <cmath>

namespace AdaptiveGrid {

int columnCount(qreal width, qreal minimumItemWidth, qreal spacing)
{
    // Written as negated comparisons so that NaN also ends in one column.
    if (!(width > 0) || !(minimumItemWidth + spacing > 0))
        return 1;
    // One extra spacing evens out the gaps, which number one less than the columns: (500 + 10) /
    // (120 + 10) gives 3 columns, each 160 wide by itemWidth().
    const qreal fitting = std::floor((width + spacing) / (minimumItemWidth + spacing));
    // Capped before the conversion, so a huge quotient cannot overflow int.
    return std::max(1, int(std::min<qreal>(fitting, 1000)));
}

qreal itemWidth(qreal width, int columns, qreal spacing)
{
    columns = std::max(1, columns);
    return std::max<qreal>(0, (width - (columns - 1) * spacing) / columns);
}

} // namespace AdaptiveGrid
