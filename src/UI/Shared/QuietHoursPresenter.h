#pragma once

#include "UI/Shared/Presenter.h"

// The daily quiet hours as the dashboard's sidebar and the settings window's System
// tab show and set them: the switch, the start and end as times of day, and the
// summary's times in the current language. The switch and the times are stored
// on a later turn, and only when they change the record.
class QuietHoursPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the presenters that show the quiet hours")
    Q_PROPERTY(QString quietHoursTitle READ quietHoursTitle NOTIFY changed)
    Q_PROPERTY(bool quietHoursEnabled READ quietHoursEnabled NOTIFY changed)
    Q_PROPERTY(QString startTitle READ startTitle NOTIFY changed)
    Q_PROPERTY(QString endTitle READ endTitle NOTIFY changed)
    Q_PROPERTY(int startHour READ startHour NOTIFY changed)
    Q_PROPERTY(int startMinute READ startMinute NOTIFY changed)
    Q_PROPERTY(int endHour READ endHour NOTIFY changed)
    Q_PROPERTY(int endMinute READ endMinute NOTIFY changed)
    Q_PROPERTY(bool uses24HourClock READ uses24HourClock NOTIFY changed)

public:
    explicit QuietHoursPresenter(PresenterContext *context);

    QString quietHoursTitle() const;
    bool quietHoursEnabled() const;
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

    Q_INVOKABLE void setQuietHoursEnabled(bool on);
    Q_INVOKABLE void setQuietHoursStart(int hour, int minute);
    Q_INVOKABLE void setQuietHoursEnd(int hour, int minute);

protected:
    // Switched on and in force at this moment.
    bool quietHoursActiveNow() const;
    // The summary in the current language: the active format while in force, the
    // plain one otherwise, filled with the start and end times.
    QString quietHoursSummaryText() const;
};
