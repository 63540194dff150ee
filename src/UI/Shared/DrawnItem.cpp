/*
 * Turns changes of look or size into calls to update, which schedules a new updatePaintNode.
 */
#include "UI/Shared/DrawnItem.h"

DrawnItem::DrawnItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &DrawnItem::appearanceChanged, this, &QQuickItem::update);
}

void DrawnItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no new nodes.
    if (newGeometry.size() != oldGeometry.size())
        update();
}
