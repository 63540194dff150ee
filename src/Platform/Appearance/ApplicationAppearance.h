#pragma once

#include "Platform/Appearance/AppearanceMode.h"
#include "Platform/Appearance/ColorScheme.h"

#include <QObject>

// The application's appearance: the mode asked for over the desktop's colour
// scheme. Subclasses report the desktop's scheme; views read the effective one.
class ApplicationAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme NOTIFY colorSchemeChanged)

public:
    using QObject::QObject;

    // light and dark force that scheme on every window; followDesktop follows the desktop.
    virtual void apply(AppearanceMode mode);
    ColorScheme colorScheme() const { return effective; }

signals:
    void colorSchemeChanged(ColorScheme colorScheme);

protected:
    void setDesktopColorScheme(ColorScheme scheme);

private:
    void update();

    AppearanceMode mode = AppearanceMode::followDesktop;
    ColorScheme desktop = ColorScheme::light;
    ColorScheme effective = ColorScheme::light;
};
