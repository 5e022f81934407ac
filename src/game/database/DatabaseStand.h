/*
 * Describes what each type of stand costs and how much it can carry, and names the stand colours.
 * Each getter reads one column of the row for a type id counted from 1; colours have ids of their
 * own.
 */
#pragma once

#include "game/Types.h"

#include <array>

namespace game {

struct DatabaseStand {
    static constexpr int typeCount = 5;
    static constexpr int colourCount = 7;

    struct Row {
        std::string_view name;
        Gold price;
        Gold dailySalary;
        int kindsOfGoods;
        int stockCapacity;
        // DatabaseStandProperty lists five kinds of equipment, so only types 4 and 5 have a place
        // for each kind.
        int equipmentCount;
    };

    // DatabaseUpgrades has items for types 3 to 5 by number, so the order of the rows matters.
    static constexpr std::array<Row, typeCount> rows{{
        {"Small Stand", 1500, 50, 2, 10, 3},
        {"Pedicab", 4500, 80, 3, 20, 4},
        {"Ice Cream Van", 8000, 120, 3, 30, 4},
        {"Food Truck", 12000, 200, 4, 45, 5},
        {"Best Car", 20000, 300, 5, 60, 5},
    }};

    // Purple, Dark Blue and Gray, ids 5 to 7, are the colours with a paint item in
    // DatabaseUpgrades.
    static constexpr std::array<std::string_view, colourCount> colours{"Red",    "Yellow",    "Green", "Light Blue",
                                                                       "Purple", "Dark Blue", "Gray"};

    static constexpr std::string_view getStandTypeName(int idType) { return rowOf(rows, idType).name; }
    static constexpr Gold getPrice(int idType) { return rowOf(rows, idType).price; }
    static constexpr Gold getDailySalary(int idType) { return rowOf(rows, idType).dailySalary; }
    static constexpr int getNumberOfKindOfGoodsCanBeHandled(int idType) { return rowOf(rows, idType).kindsOfGoods; }
    static constexpr int getNumberOfTotalStockCanBeHandled(int idType) { return rowOf(rows, idType).stockCapacity; }
    static constexpr int getNumberOfStandEquimentCouldBeUsed(int idType) { return rowOf(rows, idType).equipmentCount; }
    static constexpr std::string_view getStandColour(int idColour) { return rowOf(colours, idColour); }
};

} // namespace game
