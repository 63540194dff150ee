#pragma once

#include <QQuickItem>

// An item that draws its own scene-graph nodes and draws again whenever its size
// or one of its looks changes.
class DrawnItem : public QQuickItem {
    Q_OBJECT

public:
    explicit DrawnItem(QQuickItem *parent = nullptr);

signals:
    void appearanceChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    // Sets a look and announces it, unless it is unchanged.
    template<typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit appearanceChanged();
    }
};
