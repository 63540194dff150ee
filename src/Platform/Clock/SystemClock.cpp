/*
 * Asks Qt for the system's current date and time and converts dates to local time.
 */
#include "Platform/Clock/SystemClock.h"

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QTime SystemClock::timeOfDay(const QDateTime &date) const
{
    return date.toLocalTime().time();
}

const SystemClock &SystemClock::shared()
{
    static const SystemClock clock;
    return clock;
}
