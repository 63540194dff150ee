#pragma once

#include <QDateTime>
#include <QTime>

// The current date and time, and a date's time of day in the user's calendar.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The hour and minute of the date in the user's time zone at the moment of the call.
    virtual QTime timeOfDay(const QDateTime &date) const = 0;
};
