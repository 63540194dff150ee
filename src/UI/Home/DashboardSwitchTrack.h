#pragma once

#include "UI/Shared/ColorValues.h"
#include "UI/Shared/ThemeColors.h"

// The track of a dashboard switch while it is off: the switch's own dark track
// vanishes on the dark set's surfaces, so there it is a light one.
inline QColor dashboardSwitchOffTrack(const ThemeColors &theme)
{
    return theme.isDark ? white(0.18) : black(0.12);
}
