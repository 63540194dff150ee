#pragma once

#include "UI/Shared/ColorValues.h"

#include <QColor>

// The desktop-neutral status colours of the interface (a good state in green, one
// that wants attention in orange), each a little brighter on dark backgrounds.
namespace SystemColors {

inline QColor green(bool dark)
{
    return dark ? srgb(0.19, 0.82, 0.35) : srgb(0.20, 0.78, 0.35);
}

inline QColor orange(bool dark)
{
    return dark ? srgb(1.0, 0.62, 0.04) : srgb(1.0, 0.58, 0.0);
}

} // namespace SystemColors
