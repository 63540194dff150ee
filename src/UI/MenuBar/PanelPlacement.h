#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the tray panel goes: below a tray icon at the top of the screen, above one
// at the bottom, beside one in a panel along the left or right edge, and always
// whole inside the screen's available area.
namespace PanelPlacement {

// The space between the icon and the panel.
inline constexpr int gap = 6;
// How far from its edge the middle of an icon in a bar along that edge may be.
inline constexpr int edgeBar = 64;

// The panel's top-left corner for an icon at anchor (a point's rectangle when the
// tray does not say where its icon is).
QPoint place(const QRect &anchor, QSize panel, const QRect &available);

} // namespace PanelPlacement
