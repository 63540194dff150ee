#pragma once

#include <cmath>
#include <vector>

// A set of latencies in ms; a NaN stands for a sound that never came.
struct LatencyFigures {
    double median = NAN;
    double p95 = NAN;
    double max = NAN;
    double interquartileRange = NAN;
    double min = NAN;
    int missed = 0;
    int count = 0;
};

LatencyFigures summarise(std::vector<double> latencies);
