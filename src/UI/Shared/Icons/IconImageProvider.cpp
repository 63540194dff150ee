/*
 * Turns an icon address and a requested size into a tinted square image. requestImage hands both
 * to parse, which splits the address and checks colour and size, and asks IconRegistry to draw
 * only when everything was accepted. Each failure ends in a null image.
 */
#include "UI/Shared/Icons/IconImageProvider.h"

#include "UI/Shared/Icons/IconRegistry.h"

namespace {

std::optional<QColor> parseColor(QStringView hex)
{
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    for (QChar c : hex) {
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f'))
            return std::nullopt;
    }
    // QColor reads "#AARRGGBB" in the order QML writes it.
    return QColor(QLatin1Char('#') + hex.toString());
}

// Icons are square: a request with one side set gets that side, one with both a
// square that fits.
std::optional<QSize> parseSize(const QSize &requested)
{
    const int width = requested.width(), height = requested.height();
    // A request for 48 by 32 gives 32, 48 by 0 gives 48, and one without a positive side falls
    // back to the grid size.
    int side = IconRegistry::gridSize;
    if (width > 0 && height > 0)
        side = std::min(width, height);
    else if (width > 0 || height > 0)
        side = std::max(width, height);
    // Only the chosen side counts: 4000 by 100 passes, as it gives 100.
    if (side > IconImageProvider::largestSide)
        return std::nullopt;
    return QSize(side, side);
}

} // namespace

IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

std::optional<IconImageProvider::Request> IconImageProvider::parse(const QString &id, const QSize &requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts[0].isEmpty())
        return std::nullopt;
    const std::optional<QColor> color = parseColor(parts[1]);
    const std::optional<QSize> size = parseSize(requestedSize);
    if (!color || !size)
        return std::nullopt;
    return Request{parts[0], *color, *size};
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const std::optional<Request> request = parse(id, requestedSize);
    if (!request)
        return {};
    QImage image = IconRegistry::image(request->name, request->size, request->color);
    // On failure the caller's size is left untouched.
    if (size && !image.isNull())
        *size = image.size();
    return image;
}
