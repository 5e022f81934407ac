/*
 * Holds the name of each place of trade and the pace at which its customers come on each weekday,
 * looked up by ids that count from 1.
 */
#pragma once

#include "game/Types.h"

#include <array>

namespace game {

/// The five places of trade.
struct DatabaseEnviro {
    static constexpr int count = 5;
    static constexpr int slotsPerEnviro = 2;

    static constexpr int ID_HILL = 1;
    static constexpr int ID_SCHOOL = 2;
    static constexpr int ID_MARKET = 3;
    static constexpr int ID_BEACH = 4;
    static constexpr int ID_SHIP = 5;

    struct Row {
        std::string_view name;
        /// From Monday to Sunday.
        std::array<double, 7> secondsBetweenCustomers;
    };

    static constexpr std::array<Row, count> rows{{
        {"Hill", {0.7, 0.7, 0.5, 0.5, 0.4, 0.3, 0.3}},
        {"School", {0.5, 0.5, 0.5, 0.8, 0.8, 1, 1}},
        {"Market", {0.7, 0.7, 0.7, 0.7, 0.7, 0.4, 0.2}},
        {"Beach", {0.6, 0.6, 0.7, 0.7, 0.5, 0.3, 0.3}},
        {"Ship", {1, 1, 1, 0.7, 0.4, 0.3, 0.3}},
    }};

    static constexpr std::string_view getEnviroName(int idEnviro) { return rowOf(rows, idEnviro).name; }

    // Looks up the place's row first, then the weekday in it, with Monday as 1. A smaller figure
    // means more customers: Market on a Sunday (3, 7) gives 0.2 seconds, School gives 1.
    static constexpr double getDelayAttachCustomer(int idEnviro, int weekday)
    {
        return rowOf(rowOf(rows, idEnviro).secondsBetweenCustomers, weekday);
    }
};

} // namespace game
