#pragma once

#include "runtime/Geometry.h"

namespace game::MathFunctions {

/// From 0 to `count` - 1; 0 when `count` is 0. All of the game's luck comes from here.
int getRandom(int count);
/// From 1 to `largest`, with either sign.
int getRandomPositiveOrNegative(int largest);
double getDistance2Point(runtime::Point from, runtime::Point to);

} // namespace game::MathFunctions
