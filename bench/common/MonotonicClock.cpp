/*
 * Reads the monotonic clock in seconds and sleeps for a span or until a moment, returning at once
 * when that has passed.
 */
#include "common/MonotonicClock.h"

#include <chrono>
#include <ctime>
#include <thread>

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void sleepUntil(double moment)
{
    const double left = moment - monotonicSeconds();
    if (left > 0)
        sleepSeconds(left);
}
