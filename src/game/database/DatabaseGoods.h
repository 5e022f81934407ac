/*
 * Lists the goods with their prices and their appeal in each environment. Goods are named by a
 * pair of category and type, both counted from 1. getIdInDatabase turns the pair into one sequence
 * number, row() finds the table entry by that number, and the name, price and popularity getters
 * all read through row(). The data is constant, so nothing has to be set up before use.
 */
#pragma once

#include "game/Types.h"

#include <array>

namespace game {

// A default kind is {0, 0}, which names no goods: getIdInDatabase gives -1 for it.
struct GoodsKind {
    int category = 0;
    int type = 0;

    bool operator==(const GoodsKind&) const = default;
};

struct DatabaseGoods {
    static constexpr int categoryCount = 8;
    static constexpr int typesPerCategory = 4;
    static constexpr int count = categoryCount * typesPerCategory;

    // The values follow from the order of the table: rows 5 to 8 are category 2 and rows 29 to 32
    // category 8, so moving a block of four changes what these constants mean.
    static constexpr int ID_CATEGORY_GOODS_LUXURY_FOOD = 1;
    static constexpr int ID_CATEGORY_GOODS_FRUIT = 2;
    static constexpr int ID_CATEGORY_GOODS_BEVERAGE = 3;
    static constexpr int ID_CATEGORY_GOODS_VEGETABLE = 8;

    struct Row {
        std::string_view name;
        // In every row the wholesale price is below the normal price, and the normal price below
        // the maximum.
        Gold wholesalePrice;
        Gold normalPrice;
        Gold maxPrice;
        /// From 0 to 10, in each environment.
        std::array<int, 5> popularity;
    };

    /// Four to a category.
    static constexpr std::array<Row, count> rows{{
        {"Caviar", 50, 250, 350, {0, 0, 1, 5, 10}},     {"Steak", 75, 150, 250, {0, 0, 1, 0, 10}},
        {"Ratatoulie", 80, 240, 400, {0, 0, 1, 0, 10}}, {"Lobster", 90, 300, 450, {0, 0, 1, 4, 10}},
        {"Banana", 5, 20, 40, {10, 8, 8, 10, 1}},       {"Dragonfruit", 7, 25, 40, {10, 8, 8, 10, 1}},
        {"Strawberry", 8, 20, 40, {10, 8, 8, 10, 1}},   {"Watermelon", 6, 20, 30, {10, 8, 8, 10, 1}},
        {"Ice Chocolate", 5, 20, 30, {8, 5, 8, 10, 8}}, {"Ice Coffee", 5, 20, 35, {8, 5, 8, 10, 8}},
        {"Milkshake", 7, 25, 35, {8, 5, 8, 10, 8}},     {"Ice Tea", 6, 25, 35, {8, 5, 8, 10, 8}},
        {"Hot Dog", 8, 30, 80, {5, 8, 8, 8, 8}},        {"Pudding", 10, 40, 80, {5, 8, 8, 8, 8}},
        {"Sandwich", 11, 40, 90, {5, 8, 8, 8, 8}},      {"Spaghetti", 12, 40, 80, {5, 8, 8, 8, 8}},
        {"Apple Juice", 8, 25, 35, {4, 8, 8, 8, 8}},    {"Avocado Juice", 10, 25, 40, {4, 8, 8, 8, 8}},
        {"Orange Juice", 8, 25, 35, {4, 8, 8, 8, 8}},   {"Melon", 15, 40, 65, {4, 8, 8, 8, 8}},
        {"Golden Fish", 10, 55, 100, {8, 0, 8, 0, 0}},  {"Egg", 5, 20, 40, {8, 0, 8, 0, 0}},
        {"Chicken", 10, 70, 150, {8, 0, 8, 0, 0}},      {"Beef", 20, 90, 200, {8, 0, 8, 0, 0}},
        {"Fried Rice", 20, 50, 70, {3, 8, 8, 8, 0}},    {"Lontong", 15, 40, 60, {3, 8, 8, 8, 0}},
        {"Rice Balls", 20, 50, 80, {3, 8, 8, 8, 0}},    {"Risotto", 20, 50, 90, {3, 8, 8, 8, 8}},
        {"Brocolli", 7, 15, 25, {8, 0, 10, 0, 0}},      {"Carrot", 5, 15, 25, {8, 0, 10, 0, 0}},
        {"Plant", 7, 15, 30, {8, 0, 10, 0, 0}},         {"Spinach", 8, 15, 30, {8, 0, 10, 0, 0}},
    }};

    /// The sequence number, 1 to 32, or -1 for goods that do not exist.
    static constexpr int getIdInDatabase(GoodsKind kind)
    {
        // Both halves need the test: without the one on type, {1, 5} would come out as 5, the
        // number of {2, 1}.
        const bool exists =
            kind.category >= 1 && kind.category <= categoryCount && kind.type >= 1 && kind.type <= typesPerCategory;
        return exists ? (kind.category - 1) * typesPerCategory + kind.type : -1;
    }
    // Undoes getIdInDatabase for 1 to 32. Taking 1 off first keeps the fourth type in its own
    // category: 8 gives 7 / 4 + 1 = 2 and 7 % 4 + 1 = 4, the Watermelon.
    static constexpr GoodsKind getKind(int id)
    {
        return {(id - 1) / typesPerCategory + 1, (id - 1) % typesPerCategory + 1};
    }

    static constexpr std::string_view getGoodsName(GoodsKind kind) { return row(kind).name; }
    static constexpr Gold getWholesalePrice(GoodsKind kind) { return row(kind).wholesalePrice; }
    static constexpr Gold getNormalSellingPrice(GoodsKind kind) { return row(kind).normalPrice; }
    static constexpr Gold getMaxPrice(GoodsKind kind) { return row(kind).maxPrice; }

    static constexpr int getGoodsPopularityConstantaValueInEnviro(GoodsKind kind, int idEnviro)
    {
        return rowOf(row(kind).popularity, idEnviro);
    }

    /// How willing customers are to pay the price: 1.1 when it is free, 0.1 at the maximum, and not at all above.
    static constexpr double getValueOfGoodsPriceReachable(GoodsKind kind, Gold price)
    {
        const Gold most = getMaxPrice(kind);
        // The casts keep the fraction of the quotient. Banana, with a maximum of 40, gives 1.1 -
        // 0.5 = 0.6 at a price of 20 and 0 at 41.
        return price > most ? 0 : 1.1 - static_cast<double>(price) / static_cast<double>(most);
    }

private:
    // Meant for goods that exist, since -1 is not the number of a row.
    static constexpr const Row& row(GoodsKind kind) { return rowOf(rows, getIdInDatabase(kind)); }
};

} // namespace game
