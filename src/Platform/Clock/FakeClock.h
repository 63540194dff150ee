#pragma once

#include "Platform/Clock/Clock.h"

// A settable clock. A date's time of day is read in the date's own time spec, so a
// test needs no time zone.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime current = QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC))
        : current(std::move(current))
    {
    }

    QDateTime now() const override { return current; }
    QTime timeOfDay(const QDateTime &date) const override { return date.time(); }

    // Today at the given minute after midnight.
    void setMinutesSinceMidnight(int minutes) { current.setTime(QTime(minutes / 60, minutes % 60)); }

    QDateTime current;
};
