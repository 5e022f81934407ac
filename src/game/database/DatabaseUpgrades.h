/*
 * Lists what the company office sells and at what price. An Upgrade, a pair of department and
 * item, is the key throughout: the constants name the pairs, getPrice searches the table for them,
 * and GamePlayDataManager uses the same two numbers to find its bought and opened flags. Those
 * flag tables take their shape from itemsPerDepartment.
 */
#pragma once

#include "game/Types.h"

#include <algorithm>
#include <array>

namespace game {

/// An item of the company office. Items count from 1 within each department.
struct Upgrade {
    int department = 0;
    int item = 0;

    // The search in getPrice relies on this: both department and item must match.
    bool operator==(const Upgrade&) const = default;
};

struct DatabaseUpgrades {
    static constexpr int ID_CATEGORY_SURVEY_AND_MARKETING = 1;
    static constexpr int ID_CATEGORY_STAND_MANAGEMENT = 2;
    static constexpr int ID_CATEGORY_PERMISSION = 3;
    static constexpr int ID_CATEGORY_HUMAN_RESOURCE = 4;
    static constexpr int ID_CATEGORY_STAND_EQUIPMENT = 5;

    static constexpr Upgrade ID_SUBCATEGORY_WEATHER_ESTIMATION{ID_CATEGORY_SURVEY_AND_MARKETING, 1};
    static constexpr Upgrade ID_SUBCATEGORY_INCOME_EXPENSES_CHART{ID_CATEGORY_SURVEY_AND_MARKETING, 2};
    static constexpr Upgrade ID_SUBCATEGORY_GOODS_DETAIL_REPORT{ID_CATEGORY_SURVEY_AND_MARKETING, 3};
    static constexpr Upgrade ID_SUBCATEGORY_NEWSPAPER_COMMERCIAL{ID_CATEGORY_SURVEY_AND_MARKETING, 4};
    static constexpr Upgrade ID_SUBCATEGORY_RADIO_COMMERCIAL{ID_CATEGORY_SURVEY_AND_MARKETING, 5};
    static constexpr Upgrade ID_SUBCATEGORY_TV_COMMERCIAL{ID_CATEGORY_SURVEY_AND_MARKETING, 6};
    static constexpr Upgrade ID_SUBCATEGORY_STAND_PAINT_PURPLE{ID_CATEGORY_STAND_MANAGEMENT, 1};
    static constexpr Upgrade ID_SUBCATEGORY_STAND_PAINT_DARK_BLUE{ID_CATEGORY_STAND_MANAGEMENT, 2};
    static constexpr Upgrade ID_SUBCATEGORY_STAND_PAINT_GRAY{ID_CATEGORY_STAND_MANAGEMENT, 3};
    // The three paints take items 1 to 3, so the item number is one above the stand type: type 3
    // is item 4.
    static constexpr Upgrade ID_SUBCATEGORY_STAND_TYPE_3{ID_CATEGORY_STAND_MANAGEMENT, 4};
    static constexpr Upgrade ID_SUBCATEGORY_STAND_TYPE_4{ID_CATEGORY_STAND_MANAGEMENT, 5};
    static constexpr Upgrade ID_SUBCATEGORY_STAND_TYPE_5{ID_CATEGORY_STAND_MANAGEMENT, 6};
    // Hill and School have no item because resetData opens them from the start. Market,
    // environment 3, is therefore item 1.
    static constexpr Upgrade ID_SUBCATEGORY_ENVIRO_MARKET{ID_CATEGORY_PERMISSION, 1};
    static constexpr Upgrade ID_SUBCATEGORY_ENVIRO_BEACH{ID_CATEGORY_PERMISSION, 2};
    static constexpr Upgrade ID_SUBCATEGORY_ENVIRO_SHIP{ID_CATEGORY_PERMISSION, 3};
    static constexpr Upgrade ID_SUBCATEGORY_SELLER_TRAINING{ID_CATEGORY_HUMAN_RESOURCE, 1};
    static constexpr Upgrade ID_SUBCATEGORY_RADIO_ENTERTAINMENT{ID_CATEGORY_STAND_EQUIPMENT, 1};
    static constexpr Upgrade ID_SUBCATEGORY_TV_ENTERTAINMENT{ID_CATEGORY_STAND_EQUIPMENT, 2};

    // One size for each department, in the order of the ids: 6 + 6 + 3 + 1 + 2 = 18, the number of
    // price rows. A new item needs its department's size raised as well as a row, or the flag
    // tables have no place for it.
    static constexpr std::array itemsPerDepartment{6, 6, 3, 1, 2};
    static constexpr int departmentCount = itemsPerDepartment.size();

    static constexpr std::array<std::string_view, departmentCount> departments{
        "Survey & Marketing Dept.", "Stand Management Dept.", "Permission Dept.", "Human Resource Dept.",
        "Stand Equipment Dept."};

    struct Row {
        Upgrade upgrade;
        Gold price;
    };

    // Rows are found by their key and not by position, so their order is free.
    static constexpr std::array<Row, 18> rows{{
        {ID_SUBCATEGORY_WEATHER_ESTIMATION, 0},
        {ID_SUBCATEGORY_INCOME_EXPENSES_CHART, 0},
        {ID_SUBCATEGORY_GOODS_DETAIL_REPORT, 0},
        {ID_SUBCATEGORY_NEWSPAPER_COMMERCIAL, 1000},
        {ID_SUBCATEGORY_RADIO_COMMERCIAL, 2000},
        {ID_SUBCATEGORY_TV_COMMERCIAL, 3000},
        {ID_SUBCATEGORY_STAND_PAINT_PURPLE, 400},
        {ID_SUBCATEGORY_STAND_PAINT_DARK_BLUE, 400},
        {ID_SUBCATEGORY_STAND_PAINT_GRAY, 400},
        {ID_SUBCATEGORY_STAND_TYPE_3, 3000},
        {ID_SUBCATEGORY_STAND_TYPE_4, 5000},
        {ID_SUBCATEGORY_STAND_TYPE_5, 8000},
        {ID_SUBCATEGORY_ENVIRO_MARKET, 2000},
        {ID_SUBCATEGORY_ENVIRO_BEACH, 4000},
        {ID_SUBCATEGORY_ENVIRO_SHIP, 10000},
        {ID_SUBCATEGORY_SELLER_TRAINING, 5000},
        {ID_SUBCATEGORY_RADIO_ENTERTAINMENT, 1000},
        {ID_SUBCATEGORY_TV_ENTERTAINMENT, 1500},
    }};

    static constexpr std::string_view getCategoryName(int department) { return rowOf(departments, department); }

    static constexpr Gold getPrice(Upgrade upgrade)
    {
        // For an upgrade without a row, find returns the end, index 18, and at() throws
        // std::out_of_range. The Beach permit {3, 2} is found at index 13 and costs 4000.
        return rows.at(static_cast<std::size_t>(std::ranges::find(rows, upgrade, &Row::upgrade) - rows.begin())).price;
    }
};

} // namespace game
