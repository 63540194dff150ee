/*
 * Works out the background's circles from its size and announces them when the size changes.
 */
#include "UI/Shared/GlassBackgroundLayout.h"

#include "UI/Shared/ColorValues.h"
#include "UI/Shared/GlassPalette.h"

#include <algorithm>

namespace {

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

void GlassBackgroundLayout::setSize(QSizeF size)
{
    // An unchanged size emits nothing, so bindings don't rebuild the list needlessly.
    if (m_size == size)
        return;
    m_size = size;
    emit circlesChanged();
}

QList<GlassCircle> GlassBackgroundLayout::circles(QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // At 1000 by 600 the first circle is 520 wide, offset by -320 and -168; below a width of about
    // 423 its diameter stays at 220.
    return {
        {withOpacity(GlassPalette::accent(), 0.42), std::max(w * 0.52, 220.0), 70, w * -0.32, h * -0.28},
        {withOpacity(GlassPalette::secondaryAccent(), 0.32), std::max(w * 0.38, 180.0), 62, w * 0.36, h * -0.16},
        {srgb(0.42, 0.90, 0.75, 0.24), std::max(w * 0.32, 150.0), 58, w * -0.26, h * 0.30},
    };
}
