#pragma once

#include "game/Types.h"

#include <array>

namespace game {

struct DatabaseDay {
    static constexpr std::array<std::string_view, 7> names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

    /// Every month begins on a Monday, weekday 1.
    static constexpr int getWeekday(int dayOfMonth) { return (dayOfMonth - 1) % 7 + 1; }
    static constexpr std::string_view getDayName(int weekday) { return rowOf(names, weekday); }
};

} // namespace game
