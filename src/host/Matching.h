#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace host {

/// Which items of two sequences to keep, so that the kept ones pair off in order, each with an equal item of the
/// other sequence, and weigh most together. The answer holds a flag for each item of `first`, then of `second`.
///
/// Equal items must have the same `key`. Items are mostly unlike one another, so only pairs of equal items are
/// weighed: the time grows with their number, not with the product of the two lengths.
template <class Item, class Key, class Equal, class Weight>
std::vector<bool> heaviestCommonPart(std::span<const Item> first, std::span<const Item> second, Key key, Equal equal,
                                     Weight weight)
{
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    keys.reserve(second.size());
    for (std::size_t j = 0; j < second.size(); ++j)
        keys.emplace_back(key(second[j]), j);
    std::ranges::sort(keys);

    struct Pair {
        std::size_t first;
        std::size_t second;
        /// Of the heaviest chain of pairs that ends with this one.
        std::int64_t total;
        std::ptrdiff_t before;
    };
    std::vector<Pair> pairs;
    // The heaviest chain that ends at or before each place in `second`, as a Fenwick tree of maxima.
    std::vector<std::ptrdiff_t> best(second.size() + 1, -1);
    const auto heavier = [&pairs](std::ptrdiff_t one, std::ptrdiff_t other) {
        return other < 0 ||
               (one >= 0 && pairs[static_cast<std::size_t>(one)].total > pairs[static_cast<std::size_t>(other)].total);
    };
    const auto heaviestUpTo = [&](std::size_t place) {
        std::ptrdiff_t found = -1;
        for (; place > 0; place &= place - 1)
            if (heavier(best[place], found))
                found = best[place];
        return found;
    };
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::uint64_t wanted = key(first[i]);
        const auto from = std::ranges::lower_bound(keys, wanted, {}, &std::pair<std::uint64_t, std::size_t>::first);
        const auto to = std::ranges::upper_bound(keys, wanted, {}, &std::pair<std::uint64_t, std::size_t>::first);
        // From the last place back, so that no two pairs of one item chain.
        for (auto candidate = to; candidate != from;) {
            const std::size_t j = (--candidate)->second;
            if (!equal(first[i], second[j]))
                continue;
            const std::ptrdiff_t before = heaviestUpTo(j);
            const std::int64_t carried = before < 0 ? 0 : pairs[static_cast<std::size_t>(before)].total;
            pairs.push_back({i, j, carried + weight(first[i]), before});
            const auto added = static_cast<std::ptrdiff_t>(pairs.size() - 1);
            for (std::size_t place = j + 1; place < best.size(); place += place & (~place + 1))
                if (heavier(added, best[place]))
                    best[place] = added;
        }
    }

    std::vector<bool> kept(first.size() + second.size(), false);
    for (std::ptrdiff_t at = heaviestUpTo(second.size()); at >= 0; at = pairs[static_cast<std::size_t>(at)].before) {
        kept[pairs[static_cast<std::size_t>(at)].first] = true;
        kept[first.size() + pairs[static_cast<std::size_t>(at)].second] = true;
    }
    return kept;
}

} // namespace host
