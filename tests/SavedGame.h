#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace play {

using Numbers = std::vector<std::int64_t>;

/// A saved game to start from. It is written here without the game's own code, so that each checks the other.
/// The defaults are those of a new game whose quest book has been seen.
struct SavedGame {
    struct Box {
        int category = 2;
        int type = 3;
        std::int64_t price = 20;
        int stock = 1;
        int sold = 0;
    };

    struct Stand {
        int enviro = 1;
        int slot = 2;
        int type = 1;
        /// As many as the type has. Yesterday's are the same.
        std::vector<Box> boxes{{2, 3, 20, 5}, {3, 2, 20, 5}};
        std::int64_t value = 750;
        Numbers equipment{0, 0, 0, 0, 0};
        int upperColour = 1;
        int lowerColour = 1;
        int head = 1;
    };

    /// Ten Best Cars stocked for their places, every upgrade and every update, on the Sunday of a later month.
    static SavedGame lateGame(int month = 5);
    /// One small stand on the Hill, on the Monday when the town opens, with no news left to interrupt.
    static SavedGame quietTown(std::int64_t money);
    /// One Small Stand on the Hill, in a game whose next quests are too far off to interrupt.
    static SavedGame smallShop();
    static std::vector<std::string> slotsOf(const std::string& savedString);
    static std::string savedStringOf(const std::vector<std::string>& slots);

    std::vector<std::string> slots() const;
    std::string savedString() const { return savedStringOf(slots()); }

    std::int64_t money = 4000;
    std::int64_t savings = 0;
    int debt = 0;
    int month = 1;
    int day = 1;
    int hour = 8;
    int minute = 0;
    bool dayHasBeenAdded = false;
    int furthestUpdate = 0;
    /// Income and expenses of each day: of this month, and of every month before it.
    std::vector<Numbers> days = std::vector<Numbers>(15, {0, 0});
    std::vector<Numbers> daysOfEarlierMonths = days;
    std::vector<Stand> stands{};
    /// Items sold, income and expenses of each environment.
    std::vector<Numbers> totals = std::vector<Numbers>(5, {0, 0, 0});
    std::vector<Numbers> upgrades{Numbers(6), Numbers(6), Numbers(3), Numbers(1), Numbers(2)};
    /// The quests of all earlier levels are completed.
    int questLevel = 1;
    std::vector<std::string> questsMetEarly{};
    Numbers achievements = Numbers(20);
    std::array<std::string, 3> volumes{"0.8", "1", "1"};
};

} // namespace play
