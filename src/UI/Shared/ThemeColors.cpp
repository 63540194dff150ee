/*
 * Supplies the light and the dark colour set and blends one into the other. light() and dark()
 * each build their set once and hand out a reference to it, so callers share two fixed instances.
 * mixed() reads two sets and returns a new one by value: it walks the QColor properties of the
 * struct's meta-object, blends each pair with mix(), and treats the tile gradient on its own.
 */
#include "UI/Shared/ThemeColors.h"

#include "UI/Shared/ColorValues.h"

#include <QMetaProperty>

const ThemeColors &ThemeColors::light()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The initialisers must follow the declaration order of the struct. A colour left out
    // here would still compile and be an invalid QColor.
    static const ThemeColors colors{
        .isDark = false,
        .backgroundTop = srgb(0.89, 0.93, 0.96),
        .backgroundBottom = srgb(0.90, 0.89, 0.96),
        .backgroundBlobLeading = srgb(0.56, 0.63, 0.98, 0.22),
        .backgroundBlobTrailing = srgb(0.46, 0.82, 1.0, 0.18),
        .cardFill = white(0.54),
        .cardStroke = white(0.70),
        .cardShadow = black(0.08),
        .surfaceFill = white(0.72),
        .surfaceStroke = black(0.06),
        .surfaceFillStrong = white(0.84),
        .studioFill = srgb(0.95, 0.95, 0.99),
        .fieldFill = white(0.92),
        .fieldStroke = black(0.05),
        .tileFill = {white(0.95), white(0.82)},
        .tileStroke = black(0.06),
        .tileSelectedStroke = white(0.22),
        .textPrimary = black(0.85),
        .textBody = black(0.72),
        .textSecondary = black(0.55),
        .textTertiary = black(0.42),
        .dividerColor = black(0.08),
        .sectionHeaderBar = black(0.22),
        .scrimColor = black(0.28),
        .linkAccent = srgb(0.34, 0.42, 0.92),
        .dialogFill = srgb(0.95, 0.96, 0.99, 0.98),
        .dialogStroke = white(0.72),
        .dialogTextPrimary = black(0.86),
        .dialogTextSecondary = black(0.56),
        .dialogTextBody = black(0.72),
        .dialogInsetFill = white(0.82),
        .dialogInsetStroke = black(0.06),
        .dialogCloseFill = white(0.92),
        .heroCanvasTop = srgb(0.96, 0.90, 1.0),
        .heroCanvasBottom = srgb(0.86, 0.91, 1.0),
        .heroCanvasStroke = white(0.72),
        .heroKeyboardTop = white(0.96),
        .heroKeyboardBottom = srgb(0.84, 0.89, 0.99),
        .heroKeycapFill = white(0.94),
        .heroKeycapStroke = white(0.88),
    };
    return colors;
}

const ThemeColors &ThemeColors::dark()
{
    // Fills the same fields as light(), because mixed() pairs them one to one and needs a real
    // colour on both sides.
    static const ThemeColors colors{
        .isDark = true,
        .backgroundTop = srgb(0.043, 0.051, 0.075),
        .backgroundBottom = srgb(0.06, 0.07, 0.115),
        .backgroundBlobLeading = srgb(0.30, 0.45, 1.0, 0.30),
        .backgroundBlobTrailing = srgb(0.46, 0.82, 1.0, 0.20),
        .cardFill = white(0.05),
        .cardStroke = white(0.10),
        .cardShadow = black(0.45),
        .surfaceFill = white(0.08),
        .surfaceStroke = white(0.10),
        .surfaceFillStrong = white(0.11),
        .studioFill = white(0.07),
        .fieldFill = white(0.13),
        .fieldStroke = white(0.10),
        .tileFill = {white(0.12), white(0.08)},
        .tileStroke = white(0.10),
        .tileSelectedStroke = white(0.22),
        .textPrimary = white(0.92),
        .textBody = white(0.78),
        .textSecondary = white(0.60),
        .textTertiary = white(0.45),
        .dividerColor = white(0.10),
        .sectionHeaderBar = white(0.25),
        .scrimColor = black(0.50),
        .linkAccent = srgb(0.58, 0.66, 1.0),
        .dialogFill = srgb(0.11, 0.12, 0.17, 0.98),
        .dialogStroke = white(0.16),
        .dialogTextPrimary = white(0.92),
        .dialogTextSecondary = white(0.55),
        .dialogTextBody = white(0.70),
        .dialogInsetFill = white(0.08),
        .dialogInsetStroke = white(0.06),
        .dialogCloseFill = white(0.12),
        .heroCanvasTop = srgb(0.10, 0.11, 0.18),
        .heroCanvasBottom = srgb(0.08, 0.09, 0.15),
        .heroCanvasStroke = white(0.14),
        .heroKeyboardTop = white(0.12),
        .heroKeyboardBottom = srgb(0.07, 0.08, 0.13),
        .heroKeycapFill = white(0.16),
        .heroKeycapStroke = white(0.22),
    };
    return colors;
}

namespace {

// Blends straight, not premultiplied, components, the alpha like the other three. A share of 0
// gives from and 1 gives to; the share has to stay in that range, as an alpha outside 0...1 makes
// no valid colour.
QColor mix(const QColor &from, const QColor &to, qreal share)
{
    // For example, 0.89 and 0.043 at a share of 0.5 give 0.89 + 0.5 * (0.043 - 0.89) = 0.4665.
    const auto between = [share](float a, float b) { return float(a + share * (b - a)); };
    return QColor::fromRgbF(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()),
                            between(from.blueF(), to.blueF()), between(from.alphaF(), to.alphaF()));
}

} // namespace

ThemeColors ThemeColors::mixed(const ThemeColors &from, const ThemeColors &to, qreal share)
{
    // Starting from a copy of the destination settles isDark and whatever else the loop passes
    // over.
    ThemeColors colors = to;
    const QMetaObject &type = staticMetaObject;
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty field = type.property(i);
        // Passes over isDark and tileFill. A QColor member without a Q_PROPERTY is not seen here
        // at all and would jump to the destination's value at once.
        if (field.metaType() != QMetaType::fromType<QColor>())
            continue;
        // The write needs a writable property: a colour declared CONSTANT would keep the
        // destination's value.
        field.writeOnGadget(&colors, mix(field.readOnGadget(&from).value<QColor>(),
                                         field.readOnGadget(&to).value<QColor>(), share));
    }
    // The gradient is no QColor, so the loop skipped it and its two ends are blended by hand.
    colors.tileFill = {mix(from.tileFill.start, to.tileFill.start, share), mix(from.tileFill.end, to.tileFill.end, share)};
    return colors;
}
