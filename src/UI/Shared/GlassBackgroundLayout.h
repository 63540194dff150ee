#pragma once

#include "UI/Shared/GlassCircle.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

// The three lights of the settings window's background for its size: they follow
// the window as it is resized, while their blur stays fixed.
class GlassBackgroundLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY circlesChanged)
    Q_PROPERTY(QList<GlassCircle> circles READ circles NOTIFY circlesChanged)

public:
    using QObject::QObject;

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    QList<GlassCircle> circles() const { return circles(m_size); }

    static QList<GlassCircle> circles(QSizeF size);

signals:
    void circlesChanged();

private:
    QSizeF m_size;
};
