/*
 * Runs percentText over a table of volumes and compares the text: a whole percent, cut down rather
 * than rounded, and held between 0% and 100% even for huge or non-finite input.
 */
#include "UI/Shared/PercentText.h"

#include <QTest>

#include <limits>

class PercentTextTest : public QObject {
    Q_OBJECT

private slots:
    void percentText_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("shown");
        QTest::newRow("silent") << 0.0 << "0%";
        // In double arithmetic 0.29 * 100 gives 28.999999999999996, which truncates to 28.
        QTest::newRow("0.29 is just under 29 times a hundred") << 0.29 << "28%";
        QTest::newRow("0.57 likewise") << 0.57 << "56%";
        QTest::newRow("0.4") << 0.4 << "40%";
        QTest::newRow("truncated, not rounded") << 0.999 << "99%";
        QTest::newRow("full") << 1.0 << "100%";
        QTest::newRow("above the range") << 3.5 << "100%";
        QTest::newRow("below the range") << -0.2 << "0%";
        // A value this large fits no integer type, so it has to be limited before any conversion
        // to one.
        QTest::newRow("far above") << 1e300 << "100%";
        QTest::newRow("far below") << -1e300 << "0%";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "100%";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0%";
    }

    void percentText()
    {
        QFETCH(double, volume);
        QFETCH(QString, shown);
        // The leading :: is needed because this slot hides the free function of the same name.
        QCOMPARE(::percentText(volume), shown);
    }
};

QTEST_APPLESS_MAIN(PercentTextTest)

#include "tst_PercentText.moc"
