#pragma once

#include <QColor>
#include <QMetaType>
#include <QtQmlIntegration/qqmlintegration.h>

// The two colours of a two-stop linear gradient; the view decides its direction.
struct LinearGradientColors {
    Q_GADGET
    QML_VALUE_TYPE(linearGradientColors)
    Q_PROPERTY(QColor start MEMBER start CONSTANT)
    Q_PROPERTY(QColor end MEMBER end CONSTANT)

public:
    QColor start;
    QColor end;

    friend bool operator==(const LinearGradientColors &, const LinearGradientColors &) = default;
};
