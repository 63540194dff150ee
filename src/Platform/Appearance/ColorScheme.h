#pragma once

#include <QMetaType>

// The colour scheme in effect for the application's windows.
enum class ColorScheme {
    light,
    dark,
};

Q_DECLARE_METATYPE(ColorScheme)
