#include "UI/MenuBar/PanelPlacement.h"

#include <algorithm>

namespace PanelPlacement {

namespace {

// The start of a length placed inside [low, low + room), its start first when it is too long.
int clamp(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QPoint place(const QRect &anchor, QSize panel, const QRect &available)
{
    const QPoint centre = anchor.center();
    const int toLeft = centre.x() - available.left();
    const int toRight = available.right() - centre.x();
    const int toTop = centre.y() - available.top();
    const int toBottom = available.bottom() - centre.y();

    QPoint corner;
    // Trays sit in bars along an edge, mostly the top or the bottom one; an icon
    // in a corner belongs to those.
    const bool nearTopOrBottom = std::min(toTop, toBottom) <= edgeBar;
    const bool nearSide = std::min(toLeft, toRight) <= edgeBar;
    if (nearSide && !nearTopOrBottom) {
        // A tray along a side edge: beside the icon, centred on it.
        corner.setX(toLeft <= toRight ? anchor.right() + 1 + gap : anchor.left() - gap - panel.width());
        corner.setY(centre.y() - panel.height() / 2);
    } else {
        corner.setX(centre.x() - panel.width() / 2);
        corner.setY(toTop <= toBottom ? anchor.bottom() + 1 + gap : anchor.top() - gap - panel.height());
    }
    return {clamp(corner.x(), panel.width(), available.left(), available.width()),
            clamp(corner.y(), panel.height(), available.top(), available.height())};
}

} // namespace PanelPlacement
