/*
 * Fills in a ButtonStyleDescription for each button style; the drawing happens elsewhere. Apart
 * from the menu bar's primary and secondary styles, the functions start from a default
 * description, and a field they don't set keeps its default. Those two start from their dashboard
 * counterparts instead, so a change to a dashboard style reaches them too, except in the fields
 * they set again.
 */
#include "UI/Shared/ButtonStyles.h"

#include "UI/Shared/ColorValues.h"
#include "UI/Shared/Typography.h"

namespace {

// The fill fields hold gradients, so a plain colour is written as a gradient with equal ends.
LinearGradientColors solid(const QColor &color)
{
    return {color, color};
}

// The blue-violet of the dashboard's emphasised controls, leading to trailing.
const LinearGradientColors dashboardGradient{srgb(0.40, 0.44, 0.95), srgb(0.34, 0.50, 0.94)};

} // namespace

ButtonStyleDescription ButtonStyles::glassPrimaryButtonStyle()
{
    ButtonStyleDescription style;
    style.fontPixelSize = Typography().body;
    style.fontWeight = QFont::DemiBold;
    style.foreground = Qt::white;
    style.horizontalPadding = 14;
    style.verticalPadding = 8;
    style.cornerRadius = 12;
    // Both states share one fill, so a press shows only in the shadow and the scale.
    style.fill = style.pressedFill = {srgb(0.35, 0.66, 1.0), srgb(0.16, 0.43, 0.86)};
    // Runs the gradient from top to bottom; the default direction is left to right.
    style.fillStart = {0, 0};
    style.fillEnd = {0, 1};
    style.stroke = white(0.35);
    // The desktop's system blue.
    style.shadowColor = style.pressedShadowColor = srgb(0.0, 0.478, 1.0, 0.30);
    // The pressed shadow is smaller and closer, 12 to 6 in radius and 8 to 3 in offset, as if the
    // button sank towards the surface.
    style.shadowRadius = 12;
    style.pressedShadowRadius = 6;
    style.shadowY = 8;
    style.pressedShadowY = 3;
    style.pressedScale = 0.98;
    return style;
}

ButtonStyleDescription ButtonStyles::glassSecondaryButtonStyle()
{
    ButtonStyleDescription style;
    style.fontPixelSize = Typography().body;
    style.fontWeight = QFont::Medium;
    style.foreground = white(0.96);
    style.horizontalPadding = 13;
    style.verticalPadding = 8;
    style.cornerRadius = 12;
    // Both ends are equal, so the gradient's direction makes no difference and is left at its
    // default.
    style.fill = solid(white(0.12));
    style.pressedFill = solid(white(0.18));
    style.stroke = white(0.25);
    style.shadowColor = black(0.22);
    style.pressedShadowColor = black(0.15);
    style.shadowRadius = 8;
    style.pressedShadowRadius = 4;
    style.shadowY = 4;
    style.pressedShadowY = 2;
    style.pressedScale = 0.99;
    return style;
}

ButtonStyleDescription ButtonStyles::dashboardPrimaryButtonStyle()
{
    ButtonStyleDescription style;
    style.fontPixelSize = 14;
    style.fontWeight = QFont::DemiBold;
    style.horizontalPadding = 14;
    style.verticalPadding = 8;
    style.capsule = true;
    // Relies on the default left-to-right direction. The gradient is initialised at program start,
    // so neither this function nor menuBarPrimaryButtonStyle may be called from another source
    // file's static initialiser.
    style.fill = style.pressedFill = dashboardGradient;
    style.stroke = white(0.20);
    style.shadowColor = style.pressedShadowColor = srgb(0.30, 0.37, 0.85, 0.35);
    style.shadowRadius = 9;
    style.pressedShadowRadius = 4;
    style.shadowY = 5;
    style.pressedShadowY = 2;
    style.pressedScale = 0.98;
    return style;
}

ButtonStyleDescription ButtonStyles::dashboardSecondaryButtonStyle()
{
    ButtonStyleDescription style;
    style.fontPixelSize = 14;
    style.fontWeight = QFont::Medium;
    style.horizontalPadding = 13;
    style.verticalPadding = 8;
    style.capsule = true;
    style.fill = solid(srgb(0.46, 0.53, 0.95));
    // The same colour at 0.85 opacity, so a press lets some of the background through.
    style.pressedFill = solid(srgb(0.46, 0.53, 0.95, 0.85));
    style.stroke = white(0.18);
    style.shadowColor = style.pressedShadowColor = srgb(0.34, 0.40, 0.88, 0.28);
    style.shadowRadius = 7;
    style.pressedShadowRadius = 3;
    style.shadowY = 4;
    style.pressedShadowY = 1;
    style.pressedScale = 0.99;
    return style;
}

ButtonStyleDescription ButtonStyles::sidebarActionButtonStyle()
{
    ButtonStyleDescription style;
    style.fontPixelSize = 13;
    style.fontWeight = QFont::DemiBold;
    // The width comes from the space offered, not from the label, so no horizontal padding is set.
    style.fillsWidth = true;
    style.verticalPadding = 7;
    style.capsule = true;
    style.fill = solid(srgb(0.46, 0.53, 0.95));
    style.pressedFill = solid(srgb(0.46, 0.53, 0.95, 0.82));
    style.stroke = white(0.18);
    style.shadowColor = style.pressedShadowColor = srgb(0.34, 0.40, 0.88, 0.22);
    style.shadowRadius = 5;
    style.pressedShadowRadius = 2;
    style.shadowY = 3;
    style.pressedShadowY = 1;
    style.pressedScale = 0.985;
    return style;
}

ButtonStyleDescription ButtonStyles::menuBarPrimaryButtonStyle()
{
    // Font, padding, gradient, stroke, shadow colours and pressed scale are taken over unchanged.
    ButtonStyleDescription style = dashboardPrimaryButtonStyle();
    style.capsule = false;
    style.cornerRadius = 11;
    // The resting shadow is tightened from 9 to 8 and from 5 to 4. The pressed values equal the
    // dashboard's but are set again, so a change to them there does not arrive here.
    style.shadowRadius = 8;
    style.pressedShadowRadius = 4;
    style.shadowY = 4;
    style.pressedShadowY = 2;
    return style;
}

ButtonStyleDescription ButtonStyles::menuBarSecondaryButtonStyle()
{
    // Unlike the primary style, this one also keeps the dashboard's shadow sizes; only the shape
    // differs.
    ButtonStyleDescription style = dashboardSecondaryButtonStyle();
    style.capsule = false;
    style.cornerRadius = 11;
    return style;
}

ButtonStyleDescription ButtonStyles::menuBarQuitButtonStyle()
{
    ButtonStyleDescription style;
    // The side is fixed whatever the label, so font and padding stay at their defaults.
    style.fixedSize = 36;
    style.cornerRadius = 11;
    style.fill = style.pressedFill = {srgb(0.95, 0.35, 0.42), srgb(0.90, 0.27, 0.33)};
    style.fillStart = {0, 0};
    // Runs the red gradient diagonally, from the top left corner to the bottom right.
    style.fillEnd = {1, 1};
    style.stroke = white(0.22);
    style.shadowColor = style.pressedShadowColor = srgb(0.85, 0.25, 0.32, 0.40);
    style.shadowRadius = 7;
    style.pressedShadowRadius = 3;
    style.shadowY = 4;
    style.pressedShadowY = 1;
    // A stronger shrink than the other styles use: the side of 36 becomes 33.84.
    style.pressedScale = 0.94;
    return style;
}
