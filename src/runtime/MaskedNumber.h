#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace runtime {

/// Where adding stops, either way: far beyond any game, and small enough for sums of such numbers to stay exact.
constexpr std::int64_t largestSum = 100'000'000'000'000;

/// A number that never lies in memory as itself, so that a memory editor cannot search for it.
template <class Number = double>
class MaskedNumber {
    static_assert(sizeof(Number) <= sizeof(double));

public:
    explicit MaskedNumber(Number number = {}) { setValue(number); }

    Number value() const { return static_cast<Number>(std::bit_cast<double>(masked ^ key)); }
    void addValue(Number number);
    void setValue(Number number);

private:
    std::uint64_t key = 0;
    std::uint64_t masked = 0;
};

/// Keys have a source of their own, so that masking never disturbs the game's luck.
std::uint64_t freshMaskKey();

template <class Number>
void MaskedNumber<Number>::addValue(Number number)
{
    setValue(static_cast<Number>(std::clamp<double>(static_cast<double>(value() + number), -largestSum, largestSum)));
}

template <class Number>
void MaskedNumber<Number>::setValue(Number number)
{
    key = freshMaskKey();
    masked = std::bit_cast<std::uint64_t>(static_cast<double>(number)) ^ key;
}

} // namespace runtime
