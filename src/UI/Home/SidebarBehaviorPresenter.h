#pragma once

#include "UI/Home/DashboardSwitchTrack.h"
#include "UI/Shared/Presenter.h"
#include "UI/Shared/PresenterContext.h"

#include <QColor>

// The sidebar's behaviour section: launch at login, and the daily quiet hours
// with their summary and, while they are on, their start and end.
class SidebarBehaviorPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by HomeDashboardPresenter")

    Q_PROPERTY(QString behaviorSectionTitle READ behaviorSectionTitle NOTIFY changed)
    Q_PROPERTY(QString launchAtLoginTitle READ launchAtLoginTitle NOTIFY changed)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(QColor switchOffTrack READ switchOffTrack NOTIFY changed)
    Q_PROPERTY(QColor launchAtLoginDotColor READ launchAtLoginDotColor NOTIFY changed)
    Q_PROPERTY(QString quietHoursTitle READ quietHoursTitle NOTIFY changed)
    Q_PROPERTY(bool quietHoursEnabled READ quietHoursEnabled NOTIFY changed)
    Q_PROPERTY(QColor quietHoursDotOnColor READ quietHoursDotOnColor CONSTANT)
    Q_PROPERTY(QColor quietHoursDotOffColor READ quietHoursDotOffColor NOTIFY changed)
    Q_PROPERTY(QString quietHoursSummary READ quietHoursSummary NOTIFY changed)
    Q_PROPERTY(QColor quietHoursSummaryColor READ quietHoursSummaryColor NOTIFY changed)
    Q_PROPERTY(QString startTitle READ startTitle NOTIFY changed)
    Q_PROPERTY(QString endTitle READ endTitle NOTIFY changed)
    Q_PROPERTY(int startHour READ startHour NOTIFY changed)
    Q_PROPERTY(int startMinute READ startMinute NOTIFY changed)
    Q_PROPERTY(int endHour READ endHour NOTIFY changed)
    Q_PROPERTY(int endMinute READ endMinute NOTIFY changed)
    Q_PROPERTY(bool uses24HourClock READ uses24HourClock NOTIFY changed)

public:
    Q_INVOKABLE explicit SidebarBehaviorPresenter(PresenterContext *context);

    QColor switchOffTrack() const { return dashboardSwitchOffTrack(theme()); }

    QString behaviorSectionTitle() const;
    QString launchAtLoginTitle() const;
    bool launchAtLogin() const;
    QColor launchAtLoginDotColor() const;
    QString quietHoursTitle() const;
    bool quietHoursEnabled() const;
    // The dot while quiet hours are on and off; the view eases between the two
    // over 0.2 s when the stored switch changes.
    static QColor quietHoursDotOnColor();
    QColor quietHoursDotOffColor() const;
    // While quiet hours are on, when they run and whether they are in force now;
    // "Off" otherwise.
    QString quietHoursSummary() const;
    QColor quietHoursSummaryColor() const;
    QString startTitle() const;
    QString endTitle() const;
    // The stored minutes after midnight as a time of day. Built from the minutes
    // themselves, never as an offset from midnight, so a day when the clocks
    // change shows the stored time.
    int startHour() const;
    int startMinute() const;
    int endHour() const;
    int endMinute() const;
    bool uses24HourClock() const;

    // A time of day in the current language: 22:00 in Chinese, 10:00 PM in English.
    QString timeText(qint64 minutesSinceMidnight) const;
    static qint64 minutesSinceMidnight(int hour, int minute) { return qint64(hour) * 60 + minute; }

    // Assigned at once.
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    // Stored on a later turn, and only when they change the record.
    Q_INVOKABLE void setQuietHoursEnabled(bool on);
    Q_INVOKABLE void setQuietHoursStart(int hour, int minute);
    Q_INVOKABLE void setQuietHoursEnd(int hour, int minute);

private:
    bool quietHoursActiveNow() const;
};
