#pragma once

#include "UI/Shared/LinearGradientColors.h"

#include <QColor>
#include <QMetaType>
#include <QtQmlIntegration/qqmlintegration.h>

// The colour set of the dashboard and the tray panel. There are exactly two,
// light and dark; a view takes dark when its effective colour scheme is dark.
struct ThemeColors {
    Q_GADGET
    QML_VALUE_TYPE(themeColors)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor backgroundTop MEMBER backgroundTop CONSTANT)
    Q_PROPERTY(QColor backgroundBottom MEMBER backgroundBottom CONSTANT)
    Q_PROPERTY(QColor backgroundBlobLeading MEMBER backgroundBlobLeading CONSTANT)
    Q_PROPERTY(QColor backgroundBlobTrailing MEMBER backgroundBlobTrailing CONSTANT)
    Q_PROPERTY(QColor cardFill MEMBER cardFill CONSTANT)
    Q_PROPERTY(QColor cardStroke MEMBER cardStroke CONSTANT)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow CONSTANT)
    Q_PROPERTY(QColor surfaceFill MEMBER surfaceFill CONSTANT)
    Q_PROPERTY(QColor surfaceStroke MEMBER surfaceStroke CONSTANT)
    Q_PROPERTY(QColor surfaceFillStrong MEMBER surfaceFillStrong CONSTANT)
    Q_PROPERTY(QColor studioFill MEMBER studioFill CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT)
    Q_PROPERTY(QColor fieldStroke MEMBER fieldStroke CONSTANT)
    Q_PROPERTY(LinearGradientColors tileFill MEMBER tileFill CONSTANT)
    Q_PROPERTY(QColor tileStroke MEMBER tileStroke CONSTANT)
    Q_PROPERTY(QColor tileSelectedStroke MEMBER tileSelectedStroke CONSTANT)
    Q_PROPERTY(QColor textPrimary MEMBER textPrimary CONSTANT)
    Q_PROPERTY(QColor textBody MEMBER textBody CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary CONSTANT)
    Q_PROPERTY(QColor textTertiary MEMBER textTertiary CONSTANT)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor CONSTANT)
    Q_PROPERTY(QColor sectionHeaderBar MEMBER sectionHeaderBar CONSTANT)
    Q_PROPERTY(QColor scrimColor MEMBER scrimColor CONSTANT)
    Q_PROPERTY(QColor linkAccent MEMBER linkAccent CONSTANT)
    Q_PROPERTY(QColor dialogFill MEMBER dialogFill CONSTANT)
    Q_PROPERTY(QColor dialogStroke MEMBER dialogStroke CONSTANT)
    Q_PROPERTY(QColor dialogTextPrimary MEMBER dialogTextPrimary CONSTANT)
    Q_PROPERTY(QColor dialogTextSecondary MEMBER dialogTextSecondary CONSTANT)
    Q_PROPERTY(QColor dialogTextBody MEMBER dialogTextBody CONSTANT)
    Q_PROPERTY(QColor dialogInsetFill MEMBER dialogInsetFill CONSTANT)
    Q_PROPERTY(QColor dialogInsetStroke MEMBER dialogInsetStroke CONSTANT)
    Q_PROPERTY(QColor dialogCloseFill MEMBER dialogCloseFill CONSTANT)
    Q_PROPERTY(QColor heroCanvasTop MEMBER heroCanvasTop CONSTANT)
    Q_PROPERTY(QColor heroCanvasBottom MEMBER heroCanvasBottom CONSTANT)
    Q_PROPERTY(QColor heroCanvasStroke MEMBER heroCanvasStroke CONSTANT)
    Q_PROPERTY(QColor heroKeyboardTop MEMBER heroKeyboardTop CONSTANT)
    Q_PROPERTY(QColor heroKeyboardBottom MEMBER heroKeyboardBottom CONSTANT)
    Q_PROPERTY(QColor heroKeycapFill MEMBER heroKeycapFill CONSTANT)
    Q_PROPERTY(QColor heroKeycapStroke MEMBER heroKeycapStroke CONSTANT)

public:
    static const ThemeColors &light();
    static const ThemeColors &dark();

    bool isDark = false;
    QColor backgroundTop;
    QColor backgroundBottom;
    QColor backgroundBlobLeading;
    QColor backgroundBlobTrailing;
    QColor cardFill;
    QColor cardStroke;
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
    QColor tileSelectedStroke;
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

    friend bool operator==(const ThemeColors &, const ThemeColors &) = default;
};
