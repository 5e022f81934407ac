/*
 * Checks a search for the heaviest common subsequence against a plain table on 400 pairs of small
 * random sequences. The items flagged as kept must pair up by value, in order, and weigh as much
 * as the table's best.
 */
#include "host/Matching.h"

#include <gmock/gmock.h>

#include <random>

namespace {

struct Item {
    int value;
    std::int64_t weight;
};

/// The most that a matching in order can keep, worked out over every pair of places.
std::int64_t heaviestByTable(const std::vector<Item>& first, const std::vector<Item>& second)
{
    // best[i][j] is the most that can be kept from first[i] and second[j] onwards. The extra row
    // and column stay 0 for a sequence that has run out, so empty input gives 0.
    std::vector<std::vector<std::int64_t>> best(first.size() + 1, std::vector<std::int64_t>(second.size() + 1));
    for (std::size_t i = first.size(); i-- > 0;)
        for (std::size_t j = second.size(); j-- > 0;)
            best[i][j] = std::max({best[i + 1][j], best[i][j + 1],
                                   first[i].value == second[j].value ? first[i].weight + best[i + 1][j + 1] : 0});
    return best[0][0];
}

TEST(Matching, KeepsTheHeaviestMatchingThatKeepsTheOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        // Few values, so that many items have several equals, and a key that two values may share. A pair weighs
        // what its item of the first sequence does.
        const auto values = static_cast<int>(random() % 12 + 1);
        const auto sequence = [&] {
            std::vector<Item> items(random() % 14);
            for (Item& item : items)
                item = {static_cast<int>(random() % static_cast<unsigned>(values)),
                        static_cast<int>(random() % 50 + 1)};
            return items;
        };
        const std::vector<Item> first = sequence();
        const std::vector<Item> second = sequence();

        // Keys are values modulo 5, so 1, 6 and 11 collide and only the equality test tells them
        // apart.
        const std::vector<bool> kept = host::heaviestCommonPart(
            std::span<const Item>(first), std::span<const Item>(second),
            [](const Item& item) { return static_cast<std::uint64_t>(item.value % 5); },
            [](const Item& one, const Item& other) { return one.value == other.value; },
            [](const Item& item) { return item.weight; });

        std::vector<Item> keptFirst;
        std::vector<Item> keptSecond;
        for (std::size_t i = 0; i < first.size(); ++i)
            if (kept[i])
                keptFirst.push_back(first[i]);
        // The second sequence's flags follow the first's: with three items there, second[2] is at
        // index 5.
        for (std::size_t j = 0; j < second.size(); ++j)
            if (kept[first.size() + j])
                keptSecond.push_back(second[j]);
        ASSERT_EQ(keptFirst.size(), keptSecond.size()) << round;
        std::int64_t total = 0;
        for (std::size_t k = 0; k < keptFirst.size(); ++k) {
            ASSERT_EQ(keptFirst[k].value, keptSecond[k].value) << round;
            total += keptFirst[k].weight;
        }
        // Weights are compared, not choices, since several matchings may be equally heavy.
        EXPECT_EQ(total, heaviestByTable(first, second)) << round;
    }
}

} // namespace
