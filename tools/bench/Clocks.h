#pragma once

#include "Figures.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

/// Runs only while this process does, so other work on the machine hardly shows.
struct CpuClock {
    static std::chrono::nanoseconds now()
    {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
};

using WallClock = std::chrono::steady_clock;

template <class Clock>
Milliseconds timeOf(const auto& work)
{
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

/// The least time within which so many in a hundred were done.
inline Milliseconds percentile(std::vector<Milliseconds> times, std::size_t percent)
{
    std::ranges::sort(times);
    return times.at((times.size() * percent + 99) / 100 - 1);
}

inline Milliseconds medianOf(std::size_t runs, const auto& measure)
{
    std::vector<Milliseconds> times(runs);
    std::ranges::generate(times, measure);
    return percentile(times, 50);
}

} // namespace bench
