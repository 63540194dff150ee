/*
 * Sets aside the sounds that never came, then sorts the remaining latencies so that the figures
 * can be read off by position.
 */
#include "common/LatencyFigures.h"

#include <algorithm>

namespace {

// Nearest rank of a sorted, non-empty set.
double percentile(const std::vector<double> &sorted, double share)
{
    // With 10 values, a share of 0.95 gives rank ceil(9.5) = 10, so index 9, the largest.
    const auto rank = std::size_t(std::ceil(share * double(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace

LatencyFigures summarise(std::vector<double> latencies)
{
    LatencyFigures figures;
    // NaN has to go before the sort, because it breaks the ordering that std::sort relies on.
    const auto missing = std::remove_if(latencies.begin(), latencies.end(), [](double v) { return std::isnan(v); });
    figures.missed = int(latencies.end() - missing);
    latencies.erase(missing, latencies.end());
    figures.count = int(latencies.size());
    // With every sound missed, the other figures keep their NaN defaults.
    if (latencies.empty())
        return figures;
    std::sort(latencies.begin(), latencies.end());
    figures.median = latencies.size() % 2 ? latencies[latencies.size() / 2]
                                          : (latencies[latencies.size() / 2 - 1] + latencies[latencies.size() / 2]) / 2;
    figures.p95 = percentile(latencies, 0.95);
    figures.max = latencies.back();
    figures.min = latencies.front();
    figures.interquartileRange = percentile(latencies, 0.75) - percentile(latencies, 0.25);
    return figures;
}
