/*
 * Lists the equipment for stands with its price and its description; each getter reads one column
 * of the row picked out by an id that counts from 1.
 */
#pragma once

#include "game/Types.h"

#include <array>

namespace game {

/// The equipment that a stand can carry.
struct DatabaseStandProperty {
    static constexpr int count = 5;

    // Each value is the number of a row in the table below, so constants and rows have to move
    // together. Id 2, Stand Decor, has no constant here.
    static constexpr int ID_X_BANNER = 1;
    static constexpr int ID_PRICE_SCANNER = 3;
    static constexpr int ID_RADIO = 4;
    static constexpr int ID_TELEVISION = 5;

    struct Row {
        std::string_view name;
        Gold price;
        std::string_view description;
    };

    static constexpr std::array<Row, count> rows{{
        {"X-Banner", 100, "Attract the customers"},
        {"Stand Decor", 100, "Attract the customers"},
        {"Price Scanner", 200, "Boost service speed."},
        {"Radio", 250, "Attract and entertain the customer."},
        {"Television", 500, "Attract and entertain the customer."},
    }};

    static constexpr std::string_view getName(int id) { return rowOf(rows, id).name; }
    static constexpr Gold getPrice(int id) { return rowOf(rows, id).price; }
    static constexpr std::string_view getDescription(int id) { return rowOf(rows, id).description; }
};

} // namespace game
