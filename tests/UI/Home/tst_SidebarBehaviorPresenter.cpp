/*
 * Checks how the sidebar presenter words and colours quiet hours, formats a time of day and writes
 * its settings. A test builds a ViewRig, puts settings or a clock time into it, builds a presenter
 * on the rig's context, and then reads the presenter or the stored settings. Quiet-hours setters
 * queue their work, so those tests call runPosted() before they look for the new value; launch at
 * login is stored without that step. Times are minutes since midnight, 0 to 1439.
 */
#include "ViewRig.h"
#include "UI/Home/SidebarBehaviorPresenter.h"

#include <QTest>
#include <QTimeZone>

// Rig and presenter are locals of each test, so no data row sees the settings of another. The
// presenter is declared after the rig and is therefore destroyed before the context it points to.
class SidebarBehaviorPresenterTest : public QObject {
    Q_OBJECT

    static void setQuietHours(ViewRig &rig, bool on, int start, int end)
    {
        // The keys are the stored setting names. Both callers do this before they build the
        // presenter, so it starts with the finished range.
        rig.setSetting(QStringLiteral("isDoNotDisturbEnabled"), on);
        rig.setSetting(QStringLiteral("doNotDisturbStartMinutes"), start);
        rig.setSetting(QStringLiteral("doNotDisturbEndMinutes"), end);
    }

private slots:
    void timeText_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // The two clocks treat hour 0 differently: the 12-hour text turns it into 12, the 24-hour
        // text keeps it and pads to two digits.
        QTest::newRow("midnight") << 0 << "12:00 AM" << "00:00";
        QTest::newRow("08:00") << 480 << "8:00 AM" << "08:00";
        QTest::newRow("22:00") << 1320 << "10:00 PM" << "22:00";
        QTest::newRow("last minute") << 1439 << "11:59 PM" << "23:59";
    }

    void timeText()
    {
        QFETCH(int, minutes);
        QFETCH(QString, english);
        QFETCH(QString, chinese);

        ViewRig rig;
        SidebarBehaviorPresenter presenter(&rig.context());
        // One presenter answers in both languages, so timeText() has to look up the language on
        // every call and not keep the one it was built with.
        QCOMPARE(presenter.timeText(minutes), english);
        rig.setSetting(QStringLiteral("preferredLanguage"), QStringLiteral("zh-Hans"));
        QCOMPARE(presenter.timeText(minutes), chinese);
    }

    void summary_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("now");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("orange");

        // 1410 is 23:30, inside the range from 1320 to 480, yet the switch being off outweighs the
        // clock.
        QTest::newRow("off") << false << 1320 << 480 << 1410 << "en" << "Off" << false;
        QTest::newRow("off, Chinese") << false << 1320 << 480 << 1410 << "zh-Hans" << "关闭" << false;
        QTest::newRow("scheduled at noon") << true << 1320 << 480 << 720 << "en"
                                           << "Keyboard sounds are muted daily from 10:00 PM to 8:00 AM." << false;
        // The start lies after the end, so the range runs over midnight: it holds when now >= 1320
        // or now < 480. Here 1410 passes the first half; the row with 30 (00:30) passes the
        // second.
        QTest::newRow("in force at 23:30") << true << 1320 << 480 << 1410 << "en"
                                           << "Quiet hours are active now. Keyboard sounds are muted from 10:00 PM "
                                              "to 8:00 AM."
                                           << true;
        // The start minute belongs to the range: now = 1320 is already in force.
        QTest::newRow("in force at 22:00") << true << 1320 << 480 << 1320 << "en"
                                           << "Quiet hours are active now. Keyboard sounds are muted from 10:00 PM "
                                              "to 8:00 AM."
                                           << true;
        // The end minute does not belong to it: now = 480 is already over, and the text goes back
        // to the daily wording.
        QTest::newRow("over at 08:00") << true << 1320 << 480 << 480 << "en"
                                       << "Keyboard sounds are muted daily from 10:00 PM to 8:00 AM." << false;
        // Equal ends make an empty range, not a whole day, even when now is that very minute.
        QTest::newRow("start equals end is never in force") << true << 480 << 480 << 480 << "en"
                                                            << "Keyboard sounds are muted daily from 8:00 AM to "
                                                               "8:00 AM."
                                                            << false;
        QTest::newRow("in force, Chinese") << true << 1320 << 480 << 30 << "zh-Hans"
                                           << "当前处于勿扰时间，每天 22:00 - 08:00 期间不播放键盘音效。" << true;
        QTest::newRow("scheduled, Chinese") << true << 1320 << 480 << 600 << "zh-Hans"
                                            << "每天 22:00 - 08:00 期间不播放键盘音效。" << false;
    }

    void summary()
    {
        QFETCH(bool, on);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, now);
        QFETCH(QString, language);
        QFETCH(QString, summary);
        QFETCH(bool, orange);

        ViewRig rig;
        setQuietHours(rig, on, start, end);
        rig.setSetting(QStringLiteral("preferredLanguage"), language);
        rig.setMinutesSinceMidnight(now);
        SidebarBehaviorPresenter presenter(&rig.context());
        QCOMPARE(presenter.quietHoursSummary(), summary);
        const ThemeColors &theme = ThemeColors::light();
        // Three states, three colours: orange while in force, the secondary text colour when
        // switched on but outside the range, the tertiary one when off.
        const QColor expected = orange ? QColor::fromRgbF(0.9f, 0.47f, 0.24f)
                                       : (on ? theme.textSecondary : theme.textTertiary);
        QCOMPARE(presenter.quietHoursSummaryColor(), expected);
        // The colour of the unlit dot is the same in every row, whatever the switch and the clock
        // say.
        QCOMPARE(presenter.quietHoursDotOffColor(), theme.textTertiary);
    }

    void pickedTimesAreStoredAsMinutes_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("stored");
        // 7 * 60 + 45 = 465.
        QTest::newRow("07:45") << 7 << 45 << 465;
        QTest::newRow("midnight") << 0 << 0 << 0;
        QTest::newRow("23:59") << 23 << 59 << 1439;
    }

    void pickedTimesAreStoredAsMinutes()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, stored);

        ViewRig rig;
        SidebarBehaviorPresenter presenter(&rig.context());
        // Both ends get the same time, so one row covers both setters and both pairs of getters.
        presenter.setQuietHoursStart(hour, minute);
        presenter.setQuietHoursEnd(hour, minute);
        // Still the 22:00 the rig starts with: the setters have only queued their writes.
        QCOMPARE(rig.setting(QStringLiteral("doNotDisturbStartMinutes")).toInt(), 1320);
        rig.runPosted();
        QCOMPARE(rig.setting(QStringLiteral("doNotDisturbStartMinutes")).toInt(), stored);
        QCOMPARE(rig.setting(QStringLiteral("doNotDisturbEndMinutes")).toInt(), stored);
        // The way back splits the stored number: 465 / 60 = 7 and 465 % 60 = 45.
        QCOMPARE(presenter.startHour(), hour);
        QCOMPARE(presenter.startMinute(), minute);
        QCOMPARE(presenter.endHour(), hour);
        QCOMPARE(presenter.endMinute(), minute);
    }

    // On the day the clocks go forward, an hour after midnight does not exist: a
    // time made as midnight plus the stored minutes would read an hour late.
    void aDaylightSavingDayShowsAndStoresTheTimeItself()
    {
        ViewRig rig;
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        // Confirms that the zone data really has the change on this date; without it the rest
        // would pass without testing anything.
        QVERIFY(berlin.isDaylightTime(QDateTime(QDate(2024, 3, 31), QTime(7, 45), berlin)));
        // Noon is minute 720, inside 465 to 1320, so the summary below must use the wording for
        // hours in force.
        rig.rig().clock.current = QDateTime(QDate(2024, 3, 31), QTime(12, 0), berlin);
        setQuietHours(rig, true, 465, 1320);
        SidebarBehaviorPresenter presenter(&rig.context());
        QCOMPARE(presenter.startHour(), 7);
        QCOMPARE(presenter.startMinute(), 45);
        QCOMPARE(presenter.quietHoursSummary(),
                 QStringLiteral("Quiet hours are active now. Keyboard sounds are muted from 7:45 AM to 10:00 PM."));

        // 8 * 60 + 50 = 530. Counting the time elapsed since midnight would give 470 on this day,
        // because one hour was skipped.
        presenter.setQuietHoursStart(8, 50);
        rig.runPosted();
        QCOMPARE(rig.setting(QStringLiteral("doNotDisturbStartMinutes")).toInt(), 530);
    }

    void quietHoursWritesAreDeferredAndCompared()
    {
        ViewRig rig;
        SidebarBehaviorPresenter presenter(&rig.context());
        // Saves are compared with this count, so whatever the rig saved while starting up does not
        // matter.
        const int saves = rig.saveCount();

        // Two changes in one turn: both kept.
        presenter.setQuietHoursEnabled(true);
        presenter.setQuietHoursStart(7, 45);
        QVERIFY(!presenter.quietHoursEnabled());
        // One block per setter: the two changes are not merged. The second must start from the
        // settings the first has left, or it would undo the switch.
        QCOMPARE(rig.runPosted(), 2);
        QVERIFY(presenter.quietHoursEnabled());
        QCOMPARE(rig.setting(QStringLiteral("doNotDisturbStartMinutes")).toInt(), 465);
        QCOMPARE(rig.saveCount(), saves + 2);

        // Equal: the block runs and writes nothing.
        presenter.setQuietHoursEnabled(true);
        presenter.setQuietHoursStart(7, 45);
        // The comparison happens inside the block when it runs, so the count of blocks stays 2
        // although nothing is saved.
        QCOMPARE(rig.runPosted(), 2);
        QCOMPARE(rig.saveCount(), saves + 2);
    }

    void launchAtLoginIsAssignedAtOnce()
    {
        ViewRig rig;
        SidebarBehaviorPresenter presenter(&rig.context());
        QVERIFY(presenter.launchAtLogin());
        QCOMPARE(presenter.launchAtLoginDotColor().alphaF(), 1.0f);
        const int saves = rig.saveCount();

        presenter.setLaunchAtLogin(false);
        // Saved before any runPosted(), unlike the quiet-hours setters.
        QCOMPARE(rig.saveCount(), saves + 1);
        QVERIFY(!presenter.launchAtLogin());
        // A colour rounds its alpha to 16 bits, so 0.4 does not come back exactly.
        QVERIFY(qAbs(presenter.launchAtLoginDotColor().alphaF() - 0.4) < 0.01);
        // The login item follows on the next turn.
        rig.runPosted();
        QCOMPARE(rig.rig().launchAtLogin.enabledCalls.last(), false);
    }
};

QTEST_GUILESS_MAIN(SidebarBehaviorPresenterTest)

#include "tst_SidebarBehaviorPresenter.moc"
