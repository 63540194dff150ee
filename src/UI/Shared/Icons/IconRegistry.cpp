#include "UI/Shared/Icons/IconRegistry.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>

namespace {

const QString symbolDirectory = QStringLiteral(":/thrumwicks/icons/symbols/");
const QString applicationIconPath = QStringLiteral(":/thrumwicks/icons/thrumwicks.svg");

QString resourcePath(const QString &name)
{
    if (!IconRegistry::contains(name))
        return {};
    if (name == IconRegistry::applicationIconName)
        return applicationIconPath;
    return symbolDirectory + name + QStringLiteral(".svg");
}

// The largest rectangle of the drawing's proportions centred in the image.
QRectF fitted(QSizeF drawing, QSize target)
{
    const QSizeF size = drawing.scaled(QSizeF(target), Qt::KeepAspectRatio);
    return QRectF(QPointF((target.width() - size.width()) / 2, (target.height() - size.height()) / 2), size);
}

} // namespace

const QStringList &IconRegistry::names()
{
    static const QStringList all = [] {
        QStringList list;
        for (const QString &file : QDir(symbolDirectory).entryList({QStringLiteral("*.svg")}, QDir::Files))
            list.append(file.chopped(4));
        list.append(applicationIconName);
        list.sort();
        return list;
    }();
    return all;
}

bool IconRegistry::contains(const QString &name)
{
    const QStringList &all = names();
    return std::binary_search(all.cbegin(), all.cend(), name);
}

QImage IconRegistry::image(const QString &name, QSize size, const QColor &color)
{
    const QString path = resourcePath(name);
    if (path.isEmpty() || size.isEmpty())
        return {};
    // A renderer per call: tiny documents parse in microseconds, and image
    // providers may call from a loader thread.
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, fitted(renderer.viewBoxF().size(), size));
    // Symbols are drawn in black, with cut-outs erased through compositing
    // (comp-op="dst-out"); what is left is their coverage, painted in the colour.
    if (name != applicationIconName) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    return image;
}

QIcon IconRegistry::icon(const QString &name, const QColor &color)
{
    QIcon icon;
    if (!contains(name))
        return icon;
    for (int side : iconSizes())
        icon.addPixmap(QPixmap::fromImage(image(name, QSize(side, side), color)));
    return icon;
}

const QList<int> &IconRegistry::iconSizes()
{
    // Tray slots are 16 to 24 pixels tall, twice that on scaled screens; window
    // switchers and docks ask for the large ones.
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 128};
    return sizes;
}
