#include "Platform/Appearance/ApplicationAppearance.h"

void ApplicationAppearance::apply(AppAppearance newPreference)
{
    preference = newPreference;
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
    if (preference == AppAppearance::light)
        scheme = ColorScheme::light;
    else if (preference == AppAppearance::dark)
        scheme = ColorScheme::dark;
    if (scheme == effective)
        return;
    effective = scheme;
    emit colorSchemeChanged(effective);
}
