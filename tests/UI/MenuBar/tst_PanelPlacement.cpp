/*
 * Checks the arithmetic that turns an icon's rectangle, a panel size and the available area into
 * the panel's top left corner. The panel is centred on the icon, keeps 6 pixels away from it on
 * the side facing the screen, and is then pushed back inside the area.
 */
#include "UI/MenuBar/PanelPlacement.h"

#include <QTest>

class PanelPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("corner");

        const QRect screen(0, 0, 1280, 800);
        // The panel is 340 × 280 in every row.
        QTest::newRow("top bar, middle") << QRect(620, 0, 24, 24) << screen << QPoint(461, 30);
        // The icon spans 1256 to 1277, centre 1266; minus half of 340 that is 1096, which is cut
        // to 940. Down: 4 + 22 + 6 = 32.
        QTest::newRow("top bar, right corner: kept inside")
            << QRect(1256, 4, 22, 22) << screen << QPoint(1280 - 340, 32);
        QTest::newRow("top bar outside the available area")
            << QRect(1256, 4, 22, 22) << QRect(0, 32, 1280, 768) << QPoint(940, 32);
        QTest::newRow("bottom bar, left corner") << QRect(2, 776, 22, 22) << screen << QPoint(0, 776 - 6 - 280);
        QTest::newRow("left side bar") << QRect(4, 400, 24, 24) << screen << QPoint(34, 271);
        QTest::newRow("right side bar, near the bottom: kept inside")
            << QRect(1252, 700, 24, 24) << screen << QPoint(1252 - 6 - 340, 800 - 280);
        QTest::newRow("unknown place: under the pointer in the upper half")
            << QRect(500, 300, 1, 1) << screen << QPoint(330, 307);
        QTest::newRow("unknown place: over the pointer in the lower half")
            << QRect(500, 600, 1, 1) << screen << QPoint(330, 600 - 6 - 280);
        QTest::newRow("second screen") << QRect(1900, 0, 24, 24) << QRect(1280, 0, 1920, 1080)
                                       << QPoint(1741, 30);
    }
    void placement()
    {
        QFETCH(QRect, icon);
        QFETCH(QRect, available);
        QFETCH(QPoint, corner);
        QCOMPARE(PanelPlacement::place(icon, QSize(340, 280), available), corner);
    }

    void aPanelTallerThanTheScreenStartsAtItsTop()
    {
        // Above the icon the top would be 770 - 6 - 900 = -136; the top edge wins over the bottom
        // one.
        QCOMPARE(PanelPlacement::place(QRect(600, 770, 24, 24), QSize(340, 900), QRect(0, 0, 1280, 800)),
                 QPoint(441, 0));
    }
};

QTEST_APPLESS_MAIN(PanelPlacementTest)

#include "tst_PanelPlacement.moc"
