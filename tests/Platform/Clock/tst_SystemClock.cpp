/*
 * Sets a fixed time zone for the process, then checks that SystemClock turns moments given in UTC
 * or with an offset into local times of day.
 */
#include "Platform/Clock/SystemClock.h"

#include <QTest>

class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Five and a half hours east of UTC, without daylight saving.
        qputenv("TZ", "XST-05:30");
    }

    void timeOfDayIsInTheLocalZone_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QTime>("local");
        // 20:00:30 plus 5:30 is 01:30:30 on the next day.
        QTest::newRow("evening UTC is past midnight") << QDateTime(QDate(2024, 1, 1), QTime(20, 0, 30), Qt::UTC)
                                                      << QTime(1, 30, 30);
        // 08:15 at one hour east is 07:15 UTC, hence 12:45 local.
        QTest::newRow("given as an offset") << QDateTime(QDate(2024, 6, 1), QTime(8, 15), Qt::OffsetFromUTC, 3600)
                                            << QTime(12, 45);
    }
    void timeOfDayIsInTheLocalZone()
    {
        QFETCH(QDateTime, date);
        QFETCH(QTime, local);
        QCOMPARE(SystemClock::shared().timeOfDay(date), local);
    }
};

QTEST_GUILESS_MAIN(SystemClockTest)
#include "tst_SystemClock.moc"
