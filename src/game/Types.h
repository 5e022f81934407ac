#pragma once

#include "runtime/MaskedNumber.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

using namespace std::chrono_literals;
using runtime::MaskedNumber;

using Gold = std::int64_t;

/// Ids count from 1 throughout the game.
constexpr auto& rowOf(auto& table, int id)
{
    return table.at(static_cast<std::size_t>(id - 1));
}

/// The id `step` places on from `id`, going round within 1 to `count`.
constexpr int cycled(int id, int step, int count)
{
    return (id - 1 + step + count) % count + 1;
}

/// A name from a numbered family, such as "enviro3_btn".
inline std::string numbered(std::string_view prefix, int number, std::string_view suffix = "")
{
    return std::string(prefix).append(std::to_string(number)).append(suffix);
}

} // namespace game
