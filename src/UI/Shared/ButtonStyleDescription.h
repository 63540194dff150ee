#pragma once

#include "UI/Shared/LinearGradientColors.h"

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QPointF>
#include <QtQmlIntegration/qqmlintegration.h>

// Everything a button style decides, for the one styled button to draw: the
// label's font and colour, the padding, the shape, its fill, stroke and shadow
// at rest and pressed, and the pressed scale. Pressing eases out over 0.12 s.
struct ButtonStyleDescription {
    Q_GADGET
    QML_VALUE_TYPE(buttonStyleDescription)
    Q_PROPERTY(int fontPixelSize MEMBER fontPixelSize CONSTANT)
    Q_PROPERTY(int fontWeight MEMBER fontWeight CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(qreal verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(bool fillsWidth MEMBER fillsWidth CONSTANT)
    Q_PROPERTY(qreal fixedSize MEMBER fixedSize CONSTANT)
    Q_PROPERTY(bool capsule MEMBER capsule CONSTANT)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius CONSTANT)
    Q_PROPERTY(LinearGradientColors fill MEMBER fill CONSTANT)
    Q_PROPERTY(LinearGradientColors pressedFill MEMBER pressedFill CONSTANT)
    Q_PROPERTY(QPointF fillStart MEMBER fillStart CONSTANT)
    Q_PROPERTY(QPointF fillEnd MEMBER fillEnd CONSTANT)
    Q_PROPERTY(QColor stroke MEMBER stroke CONSTANT)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor CONSTANT)
    Q_PROPERTY(QColor pressedShadowColor MEMBER pressedShadowColor CONSTANT)
    Q_PROPERTY(qreal shadowRadius MEMBER shadowRadius CONSTANT)
    Q_PROPERTY(qreal pressedShadowRadius MEMBER pressedShadowRadius CONSTANT)
    Q_PROPERTY(qreal shadowY MEMBER shadowY CONSTANT)
    Q_PROPERTY(qreal pressedShadowY MEMBER pressedShadowY CONSTANT)
    Q_PROPERTY(qreal pressedScale MEMBER pressedScale CONSTANT)

public:
    // 0 leaves the label's own font.
    int fontPixelSize = 0;
    int fontWeight = QFont::Normal;
    QColor foreground = Qt::white;
    qreal horizontalPadding = 0;
    qreal verticalPadding = 0;
    // The button takes all the width it is offered, its label centred.
    bool fillsWidth = false;
    // A square of this side whatever the label; 0 sizes the button by its label.
    qreal fixedSize = 0;
    bool capsule = false;
    qreal cornerRadius = 0;
    LinearGradientColors fill;
    LinearGradientColors pressedFill;
    // In fractions of the size, as GradientRectangle takes them.
    QPointF fillStart{0, 0};
    QPointF fillEnd{1, 0};
    QColor stroke;
    QColor shadowColor;
    QColor pressedShadowColor;
    qreal shadowRadius = 0;
    qreal pressedShadowRadius = 0;
    qreal shadowY = 0;
    qreal pressedShadowY = 0;
    qreal pressedScale = 1;

    friend bool operator==(const ButtonStyleDescription &, const ButtonStyleDescription &) = default;
};
