#pragma once

#include <cstdint>

namespace runtime {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state(seed) {}

    constexpr std::uint64_t bits()
    {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15U;
        mixed = (mixed ^ mixed >> 30U) * 0xbf58476d1ce4e5b9U;
        mixed = (mixed ^ mixed >> 27U) * 0x94d049bb133111ebU;
        return mixed ^ mixed >> 31U;
    }

    /// From 0 up to, but never, 1.
    constexpr double fraction() { return static_cast<double>(bits() >> 11U) * 0x1p-53; }

    /// From 0 to `count` - 1; 0 when `count` is 0.
    constexpr int below(int count) { return static_cast<int>(fraction() * count); }

private:
    std::uint64_t state;
};

} // namespace runtime
