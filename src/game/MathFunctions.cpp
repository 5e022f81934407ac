/*
 * Draws the game's random numbers from the runtime's one generator and measures distances.
 */
#include "game/MathFunctions.h"

#include "runtime/Runtime.h"

namespace game::MathFunctions {

int getRandom(int count)
{
    return runtime::Runtime::getInstance().random.below(count);
}

int getRandomPositiveOrNegative(int largest)
{
    // Adding 1 keeps zero out: for a largest of 6, getRandom gives 0 to 5 and the magnitude is 1
    // to 6.
    const int magnitude = getRandom(largest) + 1;
    return getRandom(2) == 0 ? -magnitude : magnitude;
}

double getDistance2Point(runtime::Point from, runtime::Point to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace game::MathFunctions
