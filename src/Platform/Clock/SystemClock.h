#pragma once

#include "Platform/Clock/Clock.h"

// The system's clock and local time zone.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    QTime timeOfDay(const QDateTime &date) const override;

    static const SystemClock &shared();
};
