/*
 * Checks the background's arithmetic without an application or a window. The circle layout is
 * computed for two widths at a fixed height of 600, and the blurred disk is sampled at chosen
 * distances from its centre.
 */
#include "UI/Shared/BlurredCircle.h"
#include "UI/Shared/GlassBackgroundLayout.h"

#include <QTest>

class GlassBackgroundLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void circlesFollowTheWidthAboveTheirMinimum_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<qreal>>("diameters");
        QTest::newRow("400 wide: every minimum holds") << 400.0 << QList<qreal>{220, 180, 150};
        // These diameters are 0.52, 0.38 and 0.32 of the width. The same shares of 400 would be
        // 208, 152 and 128, all below the minimums 220, 180 and 150 in the row before.
        QTest::newRow("1000 wide") << 1000.0 << QList<qreal>{520, 380, 320};
    }

    void circlesFollowTheWidthAboveTheirMinimum()
    {
        QFETCH(qreal, width);
        QFETCH(QList<qreal>, diameters);
        const QList<GlassCircle> circles = GlassBackgroundLayout::circles({width, 600});
        QCOMPARE(circles.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(circles.at(i).diameter, diameters.at(i));
        // Offsets follow the size; the blur does not.
        QCOMPARE(circles.at(0).offsetX, width * -0.32);
        // The vertical offset follows the height, so both rows expect 180, while the horizontal
        // one above goes from -128 to -320.
        QCOMPARE(circles.at(2).offsetY, 600 * 0.30);
        QCOMPARE(circles.at(0).blurRadius, 70.0);
        QCOMPARE(circles.at(1).blurRadius, 62.0);
        QCOMPARE(circles.at(2).blurRadius, 58.0);
    }

    void blurredDiskProfile()
    {
        // Unblurred: covered inside, clear outside.
        QCOMPARE(BlurredCircle::coverage(50, 100, 0), 1.0);
        QCOMPARE(BlurredCircle::coverage(150, 100, 0), 0.0);
        // Blurred: half covered at the edge of a large disk, full in its middle,
        // nothing three deviations out, and falling all the way.
        QVERIFY(qAbs(BlurredCircle::coverage(1000, 1000, 10) - 0.5) < 0.02);
        QVERIFY(BlurredCircle::coverage(0, 1000, 10) > 0.99);
        QVERIFY(BlurredCircle::coverage(1040, 1000, 10) < 0.01);
        // Starts above full coverage so that the first sample passes. Equal neighbours are
        // allowed, as the profile may be flat near the middle.
        qreal previous = 1.1;
        for (qreal r = 0; r < 250; r += 10) {
            const qreal share = BlurredCircle::coverage(r, 110, 35);
            QVERIFY(share <= previous);
            previous = share;
        }
    }
};

QTEST_APPLESS_MAIN(GlassBackgroundLayoutTest)

#include "tst_GlassBackgroundLayout.moc"
