/*
 * Looks up the name and description of an achievement by its id. The ids start at 1 and follow the
 * order of the table, so ids, rows and `count` have to change together. The goals are only worded
 * here; nothing in this table tests them.
 */
#pragma once

#include "game/Types.h"

#include <array>

namespace game {

struct DatabaseAchievements {
    // With fewer rows than this the array still compiles, and the remaining ones have empty texts;
    // with more it does not compile.
    static constexpr int count = 20;

    // Only the first value is given and the rest count on, so an id put in the middle shifts all
    // those after it. `ID_ACHIEVEMENT_OWN_THE_BEMO_STAND` is 8 and finds `rows[7]`, "Stand
    // Collector Middle".
    enum Id {
        ID_ACHIEVEMENT_SELL_A_TYPE_OF_GOODS = 1,
        ID_ACHIEVEMENT_HAVING_3_STANDS,
        ID_ACHIEVEMENT_PASSED_THE_FIRST_WEEK,
        ID_ACHIEVEMENT_SELL_2_KINDS_OF_VEGETABLE,
        ID_ACHIEVEMENT_SELL_ALL_KINDS_OF_FRUIT,
        ID_ACHIEVEMENT_SELL_20_ITEMS_A_DAY,
        ID_ACHIEVEMENT_GET_PROFIT_200_GOLD_A_DAY,
        ID_ACHIEVEMENT_OWN_THE_BEMO_STAND,
        ID_ACHIEVEMENT_OWN_THE_ANGGUNA_STAND,
        ID_ACHIEVEMENT_OWN_THE_BEST_CAR_STAND,
        ID_ACHIEVEMENT_OWN_A_STAND_WITH_2_DECORS,
        ID_ACHIEVEMENT_EXPLORED_ALL_AREAS_ON_TOWN,
        ID_ACHIEVEMENT_OWN_50000_GOLD_TOTAL_PROFIT,
        ID_ACHIEVEMENT_OWN_100000_GOLD_COMPANY_ASSET_VALUE,
        ID_ACHIEVEMENT_PASSED_A_YEAR,
        ID_ACHIEVEMENT_HAVE_SOLD_1000_ITEMS,
        ID_ACHIEVEMENT_OWN_10_STANDS_ON_ALL_AREA,
        ID_ACHIEVEMENT_GOT_PROFIT_2500_GOLD_A_DAY,
        ID_ACHIEVEMENT_COMPLETE_ALL_QUESTS,
        ID_ACHIEVEMENT_HAVE_TOTAL_PROFIT_100000_GOLD,
    };

    struct Row {
        // Views of string literals, so they stay valid for the whole run.
        std::string_view name;
        std::string_view description;
    };

    static constexpr std::array<Row, count> rows{{
        {"Rookie Seller", "Sell a type of goods"},
        {"Stand Rookie", "Having 3 stands"},
        {"Entrepreneur Starter", "Passed the first week"},
        {"Vegetable Seller", "Sell 2 kinds of vegetable"},
        {"Fruit Seller", "Sell all kinds of fruit"},
        {"Good Rookie", "Sell 20 items a day"},
        {"Professional Rookie", "Get profit 200 gold a day"},
        {"Stand Collector Middle", "Own the Bemo stand"},
        {"Stand Collector Super", "Own the Angguna stand"},
        {"Stand Collector Hyper", "Own the Best Car stand"},
        {"Nice Decorator", "Own a stand with 2 kinds of decor"},
        {"Town Explorer", "Explored all areas on the Town Center"},
        {"Rich Now!", "Own 50,000 gold total profit"},
        {"Wohoo,.. Success!", "Own 100,000 gold company asset value"},
        {"The Real Entrepreneur", "Passed a year (12 months)"},
        {"The Real Seller", "Sold 1,000 items"},
        {"Stand Owner", "Own 10 stands on all areas"},
        {"The Tycoon!", "Got profit 2,500 gold a day"},
        {"The Real Conqueror!", "Complete all quests"},
        {"The King!", "Have total profit 100,000 gold"},
    }};

    // An id of 0 or 21 throws from `at`, or fails to compile in a constant expression.
    static constexpr std::string_view getName(int id) { return rowOf(rows, id).name; }
    static constexpr std::string_view getDescription(int id) { return rowOf(rows, id).description; }
};

} // namespace game
