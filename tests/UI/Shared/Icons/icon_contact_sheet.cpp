// Draws every icon of the registry at the sizes the views use, dark on light and
// light on dark, into one PNG for a person to look over:
//   icon_contact_sheet OUT.png [--zoom N] [SIZE...]
// --zoom enlarges the finished sheet N times without smoothing, to see pixels.
#include "UI/Shared/Icons/IconRegistry.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: icon_contact_sheet OUT.png [--zoom N] [SIZE...]\n");
        return 2;
    }
    QList<int> sizes;
    int zoom = 1;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--zoom") && i + 1 < arguments.size())
            zoom = std::max(1, arguments[++i].toInt());
        else if (const int size = arguments[i].toInt(); size > 0)
            sizes.append(size);
    }
    if (sizes.isEmpty())
        sizes = {16, 24, 48};

    const struct Scheme {
        QColor ink, paper;
    } schemes[] = {{QColor(0x1d, 0x1d, 0x1f), QColor(0xf5, 0xf5, 0xf7)},
                   {QColor(0xf5, 0xf5, 0xf7), QColor(0x1f, 0x22, 0x2a)}};
    const int labelWidth = 200, gap = 12;
    int cellWidth = gap;
    for (int size : sizes)
        cellWidth += size + gap;
    const int columnWidth = labelWidth + 2 * cellWidth;
    const int rowHeight = std::max(*std::max_element(sizes.cbegin(), sizes.cend()), 16) + gap;
    const QStringList &names = IconRegistry::names();
    // Three columns keep the sheet about as wide as it is tall.
    const int columns = 3;
    const int rows = int(names.size() + columns - 1) / columns;

    QImage sheet(columns * columnWidth, rows * rowHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const int left = int(i / rows) * columnWidth, top = int(i % rows) * rowHeight;
        painter.setPen(Qt::black);
        painter.drawText(QRect(left + 8, top, labelWidth - 16, rowHeight), Qt::AlignVCenter, names[i]);
        for (int s = 0; s < 2; ++s) {
            int x = left + labelWidth + s * cellWidth;
            painter.fillRect(x, top, cellWidth, rowHeight, schemes[s].paper);
            x += gap;
            for (int size : sizes) {
                painter.drawImage(x, top + (rowHeight - size) / 2,
                                  IconRegistry::image(names[i], QSize(size, size), schemes[s].ink));
                x += size + gap;
            }
        }
    }
    painter.end();
    if (zoom > 1)
        sheet = sheet.scaled(sheet.size() * zoom);
    if (!sheet.save(arguments[1])) {
        std::fprintf(stderr, "icon_contact_sheet: cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
