#pragma once

#include <QColor>

// Colours written as the design gives them: sRGB components and opacities in 0...1.
inline QColor srgb(double red, double green, double blue, double opacity = 1.0)
{
    return QColor::fromRgbF(float(red), float(green), float(blue), float(opacity));
}
inline QColor white(double opacity)
{
    return srgb(1, 1, 1, opacity);
}
inline QColor black(double opacity)
{
    return srgb(0, 0, 0, opacity);
}
