/*
 * Draws icons through the registry and judges them by their pixels instead of comparing them with
 * stored pictures. Small helpers measure how much of an image is covered, count pixels in a wrong
 * colour and look up a point given in grid units. The tests apply them to the list of names above
 * the class, to cut-outs, to filled and outlined pairs and to the sizes inside a QIcon. Names and
 * sizes that can't be drawn must give null results.
 */
#include "UI/Shared/Icons/IconRegistry.h"

#include <QTest>

namespace {

// Every icon the windows, the tray and the panel ask for.
const QStringList namesTheViewsUse{
    QStringLiteral("arrow.clockwise"),
    QStringLiteral("arrow.triangle.2.circlepath"),
    QStringLiteral("checkmark.circle"),
    QStringLiteral("checkmark.circle.fill"),
    QStringLiteral("checkmark.seal"),
    QStringLiteral("checkmark.shield.fill"),
    QStringLiteral("chevron.down"),
    QStringLiteral("chevron.right"),
    QStringLiteral("clock.badge.exclamationmark"),
    QStringLiteral("delete.left"),
    QStringLiteral("desktopcomputer"),
    QStringLiteral("exclamationmark.triangle"),
    QStringLiteral("exclamationmark.triangle.fill"),
    QStringLiteral("keyboard"),
    QStringLiteral("keyboard.badge.ellipsis"),
    QStringLiteral("keyboard.fill"),
    QStringLiteral("lock.shield"),
    QStringLiteral("macwindow"),
    QStringLiteral("moon.zzz"),
    QStringLiteral("music.note.house.fill"),
    QStringLiteral("power"),
    QStringLiteral("return.left"),
    QStringLiteral("slider.horizontal.3"),
    QStringLiteral("space"),
    QStringLiteral("speaker.wave.2"),
    QStringLiteral("speaker.wave.2.fill"),
    QStringLiteral("waveform.path"),
    QStringLiteral("waveform.path.badge.minus"),
    QStringLiteral("xmark"),
    QStringLiteral("xmark.circle"),
    QStringLiteral("thrumwicks"),
};

// Share of the pixels that are mostly covered.
double inkShare(const QImage &image)
{
    // An alpha of 128 counts as covered and 127 doesn't, so a half-transparent edge pixel falls on
    // one side or the other. The image must not be empty, as the division would then be 0/0.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 127;
    }
    return double(inked) / (image.width() * image.height());
}

// The visible pixels that are not color, ignoring faint edge pixels whose
// colour rounds away.
int offColourPixels(const QImage &image, const QColor &color)
{
    int off = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 64)
                continue;
            // Each channel may be off by 8: for a wanted 255, 247 still passes and 246 counts. One
            // channel out of range is enough, and a pixel adds at most one to the count.
            off += std::abs(pixel.red() - color.red()) > 8 || std::abs(pixel.green() - color.green()) > 8
                   || std::abs(pixel.blue() - color.blue()) > 8;
        }
    }
    return off;
}

// Takes a point in grid units, so the tests can name places on the drawing whatever the image
// size. On a 24-unit grid and a 96-pixel image, (10.7, 15.2) becomes (42.8, 60.8) and is rounded
// to pixel (43, 61). The scale comes from the width alone, so the image has to be square.
bool transparentAt(const QImage &image, QPointF gridPoint)
{
    const QPointF pixel = gridPoint * image.width() / IconRegistry::gridSize;
    return qAlpha(image.pixel(pixel.toPoint())) < 32;
}

} // namespace

class IconRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameTheViewsUseIsKnown()
    {
        for (const QString &name : namesTheViewsUse)
            QVERIFY2(IconRegistry::contains(name), qPrintable(name));
        // The loop finds names that the registry lacks; equal counts also catch an icon that was
        // added to the registry but not to the list.
        QCOMPARE(IconRegistry::names().size(), namesTheViewsUse.size());
    }

    void rendersAtTheAskedSizeAndColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::addColumn<QColor>("color");
        for (const QString &name : namesTheViewsUse) {
            for (int side : {16, 24, 48}) {
                // Two colours at three sizes make six rows a name, 186 for the 31 names. The name
                // and size in the row title show which drawing failed.
                QTest::addRow("%s@%d white", qPrintable(name), side) << name << side << QColor(Qt::white);
                QTest::addRow("%s@%d orange", qPrintable(name), side) << name << side << QColor(255, 149, 0);
            }
        }
    }

    void rendersAtTheAskedSizeAndColour()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        QFETCH(QColor, color);

        const QImage image = IconRegistry::image(name, QSize(side, side), color);
        QCOMPARE(image.size(), QSize(side, side));
        // Something a person sees, and not a filled square.
        const double share = inkShare(image);
        // At 16 by 16, 256 pixels in all, this asks for at least 6 and at most 230 covered pixels.
        QVERIFY2(share > 0.02 && share < 0.9, qPrintable(QString::number(share)));
        // The application icon ignores the asked colour, which has a test of its own below.
        if (name != IconRegistry::applicationIconName)
            QCOMPARE(offColourPixels(image, color), 0);
    }

    void translucentColourKeepsItsAlpha()
    {
        // Blending two strokes one after the other at 128 would leave about 192 where they cross
        // (128 + 128 * 127 / 255). Exactly 128 shows that the alpha takes effect once for the
        // whole drawing.
        const QImage image = IconRegistry::image(QStringLiteral("xmark"), QSize(48, 48), QColor(255, 255, 255, 128));
        // The middle of the cross is fully covered by both strokes.
        QCOMPARE(qAlpha(image.pixel(24, 24)), 128);
    }

    // Cut-outs are erased, not painted over, so the background shows through.
    void cutOutsAreTransparent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("hole");
        QTest::addColumn<QPointF>("solid");
        // Both points are in grid units. The hole lies inside the cut-out and the solid point on
        // the filled shape around it, so moving either part of a drawing may mean moving its point
        // here.
        QTest::newRow("check in circle") << "checkmark.circle.fill" << QPointF(10.7, 15.2) << QPointF(12, 4);
        QTest::newRow("check in shield") << "checkmark.shield.fill" << QPointF(11, 14.5) << QPointF(12, 5.5);
        QTest::newRow("key in keyboard") << "keyboard.fill" << QPointF(6, 9) << QPointF(4, 17);
        QTest::newRow("mark in triangle") << "exclamationmark.triangle.fill" << QPointF(12, 11) << QPointF(7, 17);
        QTest::newRow("note in house") << "music.note.house.fill" << QPointF(10.3, 16.6) << QPointF(16.5, 17);
        QTest::newRow("clear ring of badge") << "keyboard.badge.ellipsis" << QPointF(10.7, 16) << QPointF(18, 14);
    }

    void cutOutsAreTransparent()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, hole);
        QFETCH(QPointF, solid);
        const QImage image = IconRegistry::image(name, QSize(96, 96), Qt::black);
        QVERIFY(transparentAt(image, hole));
        // Without this second check, a blank image would pass as one large hole.
        QVERIFY(!transparentAt(image, solid));
    }

    void filledVariantsCarryMoreInk_data()
    {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("filled");
        QTest::newRow("keyboard") << "keyboard" << "keyboard.fill";
        QTest::newRow("speaker") << "speaker.wave.2" << "speaker.wave.2.fill";
        QTest::newRow("check") << "checkmark.circle" << "checkmark.circle.fill";
        QTest::newRow("triangle") << "exclamationmark.triangle" << "exclamationmark.triangle.fill";
    }

    void filledVariantsCarryMoreInk()
    {
        QFETCH(QString, outline);
        QFETCH(QString, filled);
        const QSize size(48, 48);
        // The margin of 15 percent keeps small differences at the edges from deciding the result:
        // an outline covering 0.20 needs a filled form above 0.23.
        QVERIFY(inkShare(IconRegistry::image(filled, size, Qt::black))
                > 1.15 * inkShare(IconRegistry::image(outline, size, Qt::black)));
    }

    void applicationIconKeepsItsOwnColours()
    {
        const QImage image = IconRegistry::image(IconRegistry::applicationIconName, QSize(64, 64), Qt::red);
        // Red was asked for, yet more than 100 of the 4096 pixels must differ from it clearly,
        // which a tinted icon would fail.
        QVERIFY(offColourPixels(image, Qt::red) > 100);
    }

    void nonSquareSizeCentresTheIcon()
    {
        // The icon takes a 48-pixel square in the middle, columns 24 to 71. Columns 10 and 85
        // therefore lie in the empty margins, while (48, 5) is on the disc near its top.
        const QImage image = IconRegistry::image(QStringLiteral("checkmark.circle.fill"), QSize(96, 48), Qt::black);
        QCOMPARE(image.size(), QSize(96, 48));
        QCOMPARE(qAlpha(image.pixel(10, 24)), 0);
        QCOMPARE(qAlpha(image.pixel(85, 24)), 0);
        QCOMPARE(qAlpha(image.pixel(48, 5)), 255);
    }

    void unknownNamesGiveNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "gearshape";
        // The rows from here on are near misses of real names: a prefix, another case, a file
        // suffix and paths. The lookup has to match the whole name exactly.
        QTest::newRow("badge alone") << "keyboard.badge";
        QTest::newRow("other case") << "Keyboard";
        QTest::newRow("file name") << "keyboard.svg";
        QTest::newRow("path") << "symbols/keyboard";
        QTest::newRow("escape") << "../thrumwicks";
    }

    void unknownNamesGiveNothing()
    {
        QFETCH(QString, name);
        QVERIFY(!IconRegistry::contains(name));
        QVERIFY(IconRegistry::image(name, QSize(24, 24), Qt::black).isNull());
        // All three entry points must agree, so that a caller can test the result for null instead
        // of asking contains() first.
        QVERIFY(IconRegistry::icon(name, Qt::black).isNull());
    }

    void emptySizeGivesNothing()
    {
        // The name is a known one, so the size alone causes the null image: first a zero width,
        // then the invalid -1 by -1 of a default QSize.
        QVERIFY(IconRegistry::image(QStringLiteral("keyboard"), QSize(0, 24), Qt::black).isNull());
        QVERIFY(IconRegistry::image(QStringLiteral("keyboard"), QSize(), Qt::black).isNull());
    }

    void iconHasTheTraySizes()
    {
        const QIcon icon = IconRegistry::icon(QStringLiteral("keyboard.badge.ellipsis"), Qt::white);
        const QList<QSize> sizes = icon.availableSizes();
        for (int side : {16, 22, 24, 32, 48}) {
            // Asked apart from the pixmap below, because QIcon can scale a larger picture down to
            // a missing size and the pixmap's size alone wouldn't show that.
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            QVERIFY(inkShare(image) > 0.05);
            QCOMPARE(offColourPixels(image, Qt::white), 0);
        }
    }
};

QTEST_MAIN(IconRegistryTest)
#include "tst_IconRegistry.moc"
