/*
 * Builds each palette colour on request through srgb, from fixed components between 0 and 1.
 */
#include "UI/Shared/GlassPalette.h"

#include "UI/Shared/ColorValues.h"

QColor GlassPalette::accent()
{
    return srgb(0.26, 0.56, 1.0);
}

QColor GlassPalette::secondaryAccent()
{
    return srgb(0.45, 0.78, 1.0);
}

QColor GlassPalette::backgroundTop()
{
    return srgb(0.08, 0.13, 0.27);
}

QColor GlassPalette::backgroundBottom()
{
    return srgb(0.12, 0.22, 0.45);
}
