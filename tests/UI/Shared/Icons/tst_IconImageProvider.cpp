/*
 * Checks the icon provider in two stages: first the static parse(), which turns an address of the
 * form name/colour plus a requested size into a Request, then requestImage() on a provider object,
 * which draws the icon or returns a null image. Data rows feed the parser tests, and the malformed
 * rows go through both stages to show that they agree. Each test builds what it needs, so the
 * order of the tests doesn't matter.
 */
#include "UI/Shared/Icons/IconImageProvider.h"

#include <QTest>

class IconImageProviderTest : public QObject {
    Q_OBJECT

private slots:
    void parsesNameColourAndSize_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QSize>("size");
        QTest::newRow("opaque") << "keyboard/ffffff" << QSize(32, 32) << "keyboard" << QColor(Qt::white)
                                << QSize(32, 32);
        // Eight digits put the alpha pair in front: 80 is 128, then FF0000 is full red. Upper-case
        // digits are accepted too.
        QTest::newRow("alpha first, as QML writes it")
            << "chevron.down/80FF0000" << QSize(20, 20) << "chevron.down" << QColor(255, 0, 0, 128) << QSize(20, 20);
        // A default QSize is -1 by -1, which counts as no request, so the result falls back to 24
        // by 24.
        QTest::newRow("no size: the grid") << "power/000000" << QSize() << "power" << QColor(Qt::black)
                                           << QSize(24, 24);
        QTest::newRow("width only") << "power/000000" << QSize(40, 0) << "power" << QColor(Qt::black)
                                    << QSize(40, 40);
        // A side of zero or below is taken as not given, and the other side fills both.
        QTest::newRow("height only") << "power/000000" << QSize(-1, 18) << "power" << QColor(Qt::black)
                                     << QSize(18, 18);
        // The smaller side wins: 40 by 20 gives 20 by 20.
        QTest::newRow("not square: the square that fits")
            << "power/000000" << QSize(40, 20) << "power" << QColor(Qt::black) << QSize(20, 20);
        QTest::newRow("largest") << "power/000000" << QSize(1024, 1024) << "power" << QColor(Qt::black)
                                 << QSize(1024, 1024);
    }

    void parsesNameColourAndSize()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        const std::optional<IconImageProvider::Request> request = IconImageProvider::parse(id, requested);
        QVERIFY(request);
        QTEST(request->name, "name");
        QTEST(request->color, "color");
        QTEST(request->size, "size");
    }

    void rejectsMalformedAddresses_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        const QSize fine(24, 24);
        QTest::newRow("empty") << "" << fine;
        QTest::newRow("no colour") << "keyboard" << fine;
        QTest::newRow("empty colour") << "keyboard/" << fine;
        QTest::newRow("no name") << "/ffffff" << fine;
        QTest::newRow("short colour") << "keyboard/fff" << fine;
        QTest::newRow("seven digits") << "keyboard/fffffff" << fine;
        QTest::newRow("not hex") << "keyboard/gggggg" << fine;
        QTest::newRow("with hash") << "keyboard/#ffffff" << fine;
        QTest::newRow("colour name") << "keyboard/orange" << fine;
        QTest::newRow("extra segment") << "keyboard/ffffff/32" << fine;
        QTest::newRow("query") << "keyboard/ffffff?size=32" << fine;
        // One pixel past the largest size accepted above, so the pair of rows pins the limit at
        // 1024.
        QTest::newRow("too large") << "keyboard/ffffff" << QSize(1025, 1025);
    }

    void rejectsMalformedAddresses()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QVERIFY(!IconImageProvider::parse(id, requested));
        IconImageProvider provider;
        // An unlikely starting value: if it is still there afterwards, the refused request didn't
        // write to the size it was handed.
        QSize size(-7, -7);
        QVERIFY(provider.requestImage(id, &size, requested).isNull());
        QCOMPARE(size, QSize(-7, -7));
    }

    void servesTheRegistrysImage()
    {
        IconImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(QStringLiteral("checkmark.seal/ff34c759"), &size, QSize(40, 40));
        QCOMPARE(image.size(), QSize(40, 40));
        QCOMPARE(size, QSize(40, 40));
        // Pixel (20, 3) lies on the seal's upper edge, at (12, 1.8) on a 24-unit grid. rgb() drops
        // the alpha, so this compares colour alone.
        QCOMPARE(image.pixelColor(20, 3).rgb(), QColor(0x34, 0xc7, 0x59).rgb());
    }

    void unknownNameGivesNoImage()
    {
        IconImageProvider provider;
        QSize size;
        // The address is well formed and would pass parse(), so the null image comes from the name
        // lookup.
        QVERIFY(provider.requestImage(QStringLiteral("gearshape/ffffff"), &size, QSize(24, 24)).isNull());
    }
};

QTEST_MAIN(IconImageProviderTest)
#include "tst_IconImageProvider.moc"
