/*
 * Holds one complete colour set as a value that both C++ and QML can read. Each colour is a plain
 * member with a property over it; the properties give QML its access and give mixed() the list of
 * colours to walk. light() and dark() are the fixed ends, mixed() makes the sets between them, and
 * the comparison tells whether two sets differ in anything.
 */
#pragma once

#include "UI/Shared/LinearGradientColors.h"

#include <QColor>
#include <QMetaType>
#include <QtQmlIntegration/qqmlintegration.h>

// The colour set of the dashboard and the tray panel. There are exactly two,
// light and dark; a view takes dark when its effective colour scheme is dark.
struct ThemeColors {
    // Gives the struct a meta-object without making it a QObject, so it stays copyable. The plain
    // colour properties leave out CONSTANT because mixed() writes them through that meta-object;
    // isDark and tileFill carry it and are filled directly.
    Q_GADGET
    QML_VALUE_TYPE(themeColors)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor backgroundTop MEMBER backgroundTop)
    Q_PROPERTY(QColor backgroundBottom MEMBER backgroundBottom)
    Q_PROPERTY(QColor backgroundBlobLeading MEMBER backgroundBlobLeading)
    Q_PROPERTY(QColor backgroundBlobTrailing MEMBER backgroundBlobTrailing)
    Q_PROPERTY(QColor cardFill MEMBER cardFill)
    Q_PROPERTY(QColor cardStroke MEMBER cardStroke)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow)
    Q_PROPERTY(QColor surfaceFill MEMBER surfaceFill)
    Q_PROPERTY(QColor surfaceStroke MEMBER surfaceStroke)
    Q_PROPERTY(QColor surfaceFillStrong MEMBER surfaceFillStrong)
    Q_PROPERTY(QColor studioFill MEMBER studioFill)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill)
    Q_PROPERTY(QColor fieldStroke MEMBER fieldStroke)
    Q_PROPERTY(LinearGradientColors tileFill MEMBER tileFill CONSTANT)
    Q_PROPERTY(QColor tileStroke MEMBER tileStroke)
    Q_PROPERTY(QColor tileSelectedStroke MEMBER tileSelectedStroke)
    Q_PROPERTY(QColor textPrimary MEMBER textPrimary)
    Q_PROPERTY(QColor textBody MEMBER textBody)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary)
    Q_PROPERTY(QColor textTertiary MEMBER textTertiary)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor)
    Q_PROPERTY(QColor sectionHeaderBar MEMBER sectionHeaderBar)
    Q_PROPERTY(QColor scrimColor MEMBER scrimColor)
    Q_PROPERTY(QColor linkAccent MEMBER linkAccent)
    Q_PROPERTY(QColor dialogFill MEMBER dialogFill)
    Q_PROPERTY(QColor dialogStroke MEMBER dialogStroke)
    Q_PROPERTY(QColor dialogTextPrimary MEMBER dialogTextPrimary)
    Q_PROPERTY(QColor dialogTextSecondary MEMBER dialogTextSecondary)
    Q_PROPERTY(QColor dialogTextBody MEMBER dialogTextBody)
    Q_PROPERTY(QColor dialogInsetFill MEMBER dialogInsetFill)
    Q_PROPERTY(QColor dialogInsetStroke MEMBER dialogInsetStroke)
    Q_PROPERTY(QColor dialogCloseFill MEMBER dialogCloseFill)
    Q_PROPERTY(QColor heroCanvasTop MEMBER heroCanvasTop)
    Q_PROPERTY(QColor heroCanvasBottom MEMBER heroCanvasBottom)
    Q_PROPERTY(QColor heroCanvasStroke MEMBER heroCanvasStroke)
    Q_PROPERTY(QColor heroKeyboardTop MEMBER heroKeyboardTop)
    Q_PROPERTY(QColor heroKeyboardBottom MEMBER heroKeyboardBottom)
    Q_PROPERTY(QColor heroKeycapFill MEMBER heroKeycapFill)
    Q_PROPERTY(QColor heroKeycapStroke MEMBER heroKeycapStroke)

public:
    // Returns the same object on each call, as dark() does; the caller does not own it.
    static const ThemeColors &light();
    static const ThemeColors &dark();
    // Every colour the share of the way from one set to the other, 0...1; the
    // scheme flag is the destination's.
    static ThemeColors mixed(const ThemeColors &from, const ThemeColors &to, qreal share);

    // A default-constructed set has this flag at false and invalid colours, so take a filled set
    // from one of the functions above.
    bool isDark = false;
    // A new colour needs a member, a Q_PROPERTY without CONSTANT, and a value at the matching
    // position in both light() and dark().
    QColor backgroundTop;
    QColor backgroundBottom;
    QColor backgroundBlobLeading;
    QColor backgroundBlobTrailing;
    QColor cardFill;
    QColor cardStroke;
    // Both sets build this from black(), with 0.08 in the light one and 0.45 in the dark one.
    QColor cardShadow;
    QColor surfaceFill;
    QColor surfaceStroke;
    QColor surfaceFillStrong;
    QColor studioFill;
    QColor fieldFill;
    QColor fieldStroke;
    // Runs from the top-leading to the bottom-trailing corner.
    LinearGradientColors tileFill;
    QColor tileStroke;
    // Has the same value in both sets, so a mix of the two leaves it as it is.
    QColor tileSelectedStroke;
    // The four text values step down in both sets: 0.85, 0.72, 0.55, 0.42 in the light one and
    // 0.92, 0.78, 0.60, 0.45 in the dark one.
    QColor textPrimary;
    QColor textBody;
    QColor textSecondary;
    QColor textTertiary;
    QColor dividerColor;
    QColor sectionHeaderBar;
    QColor scrimColor;
    QColor linkAccent;
    QColor dialogFill;
    QColor dialogStroke;
    QColor dialogTextPrimary;
    QColor dialogTextSecondary;
    QColor dialogTextBody;
    QColor dialogInsetFill;
    QColor dialogInsetStroke;
    QColor dialogCloseFill;
    QColor heroCanvasTop;
    QColor heroCanvasBottom;
    QColor heroCanvasStroke;
    QColor heroKeyboardTop;
    QColor heroKeyboardBottom;
    QColor heroKeycapFill;
    QColor heroKeycapStroke;

    // Compares the flag too: mixed(light(), dark(), 0) has the light colours but differs from
    // light(), since its isDark is true.
    friend bool operator==(const ThemeColors &, const ThemeColors &) = default;
};
