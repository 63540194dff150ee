#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Our own icon set: single-colour symbols, and the application's keycap in its
// own colours. Views, the tray and the window icon all draw through here, so an
// icon looks the same wherever it appears.
//
// A symbol is symbols/NAME.svg: a 24-unit grid, strokes of 2 with round caps
// and joins, black ink, ".fill" variants filled, cut-outs erased by a group or
// shape with comp-op="dst-out" (which Qt Svg honours).
//
// A name the registry does not know gives a null image and a null icon; no
// placeholder is drawn, so a view that asks for one fails its test.
class IconRegistry final {
public:
    IconRegistry() = delete;

    // The keycap; keeps its own colours whatever colour is asked for.
    static inline const QString applicationIconName = QStringLiteral("thrumwicks");
    static constexpr int gridSize = 24;

    // Every symbol and the application icon, sorted.
    static const QStringList &names();
    static bool contains(const QString &name);

    // The icon fitted into size (centred when size is not square), a symbol in
    // color, on a transparent background.
    static QImage image(const QString &name, QSize size, const QColor &color);

    // Pixmaps at every size of iconSizes(), for the tray and the window icon.
    static QIcon icon(const QString &name, const QColor &color);
    static const QList<int> &iconSizes();
};
