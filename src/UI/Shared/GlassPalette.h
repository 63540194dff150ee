#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The fixed colours of the glass look. The accent also tints every window.
class GlassPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor secondaryAccent READ secondaryAccent CONSTANT)
    Q_PROPERTY(QColor backgroundTop READ backgroundTop CONSTANT)
    Q_PROPERTY(QColor backgroundBottom READ backgroundBottom CONSTANT)

public:
    using QObject::QObject;

    static QColor accent();
    static QColor secondaryAccent();
    static QColor backgroundTop();
    static QColor backgroundBottom();
};
