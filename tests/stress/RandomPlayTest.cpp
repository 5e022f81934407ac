#include "RandomPlayer.h"
#include "SavedGame.h"
#include "runtime/MaskedNumber.h"

#include <gtest/gtest.h>

#include <iostream>

namespace play {

namespace {

std::uint64_t setting(const char* variable, std::uint64_t otherwise)
{
    const char* value = std::getenv(variable);
    return value ? std::stoull(value) : otherwise;
}

std::vector<std::string> startingPoints()
{
    // Rich enough for anything that the town offers, and about to see the month change.
    const SavedGame early{
        .money = 90000, .day = 14, .furthestUpdate = 1, .stands = {{}, {.enviro = 2, .value = 12000, .head = 2}}};
    // Saved in the small hours, on the eve of an update, in debt and with little to spare.
    const SavedGame poor{.money = 900,
                         .debt = 1,
                         .month = 3,
                         .day = 15,
                         .hour = 2,
                         .dayHasBeenAdded = true,
                         .furthestUpdate = 3,
                         .stands = {{}}};
    // At the largest sum: savings that are full, money with room for the smallest loan and no more, and a stand worth
    // more than that room.
    SavedGame full = SavedGame::quietTown(runtime::largestSum - 10000);
    full.savings = runtime::largestSum;
    full.stands[0].value = 40000;
    // A full purse that a stand's takings keep full, with every upgrade still for sale: what the office takes while
    // its wait runs must keep its room.
    const SavedGame brimming = SavedGame::quietTown(runtime::largestSum);
    return {early.savedString(),   SavedGame::lateGame().savedString(), "", poor.savedString(), full.savedString(),
            brimming.savedString()};
}

/// PARVISTOK_ACTIONS and PARVISTOK_SEED ask for a longer run, or another.
TEST(RandomPlay, BreaksNoRule)
{
    const std::uint64_t actions = setting("PARVISTOK_ACTIONS", 6000);
    const std::uint64_t seed = setting("PARVISTOK_SEED", 1);
    constexpr std::uint64_t actionsPerStart = 1000;
    const std::vector<std::string> starts = startingPoints();

    RandomPlayer player(seed);
    std::uint64_t done = 0;
    try {
        for (; done < actions; ++done) {
            if (done % actionsPerStart == 0)
                player.startOver(starts[done / actionsPerStart % starts.size()]);
            player.act();
        }
        player.startOver("");
    } catch (const std::exception& fault) {
        FAIL() << fault.what() << "\nwith seed " << seed << ", at action " << done << ", after:\n"
               << player.lastActions();
    }

    for (const auto& [what, count] : player.counts())
        std::cout << count << '\t' << what << '\n';
    // Play that stays in the menus proves nothing.
    for (const char* deed : {"days traded", "stands bought", "upgrades bought", "sprints begun"})
        EXPECT_TRUE(player.counts().contains(deed)) << deed;
}

} // namespace

} // namespace play
