/*
 * Combines the requested mode with the desktop's scheme; either input changing recomputes the
 * effective one.
 */
#include "Platform/Appearance/ApplicationAppearance.h"

void ApplicationAppearance::apply(AppearanceMode newMode)
{
    mode = newMode;
    update();
}

void ApplicationAppearance::setDesktopColorScheme(ColorScheme scheme)
{
    desktop = scheme;
    update();
}

void ApplicationAppearance::update()
{
    ColorScheme scheme = desktop;
    if (mode == AppearanceMode::light)
        scheme = ColorScheme::light;
    else if (mode == AppearanceMode::dark)
        scheme = ColorScheme::dark;
    // Without this check, a desktop change under a forced mode would still notify views.
    if (scheme == effective)
        return;
    effective = scheme;
    emit colorSchemeChanged(effective);
}
