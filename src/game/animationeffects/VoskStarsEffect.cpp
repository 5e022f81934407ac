/*
 * Attaches its stars in one go and gives each a tween that moves and fades it over 0.75 seconds. A
 * finished tween removes its star, and the list reports that back here.
 */
#include "game/animationeffects/VoskStarsEffect.h"

#include "game/MathFunctions.h"

namespace game {

void VoskStarsEffect::init()
{
    using MathFunctions::getRandomPositiveOrNegative;
    constexpr int reach = 50;
    setTakesPointer(false);

    for (int left = 8 + MathFunctions::getRandom(5); left > 0; --left) {
        SingleBlink& star = arrayOfSingleBlinks.attach();
        star.setRotation(getRandomPositiveOrNegative(180));
        star.tween({.x = getRandomPositiveOrNegative(reach),
                    .y = getRandomPositiveOrNegative(reach),
                    .alpha = 0,
                    .time = 0.75s,
                    .ease = Ease::outCirc,
                    .onComplete = [&star] { star.remove(); }});
    }
}

void VoskStarsEffect::onBlinkRemoved()
{
    // Earlier stars leave others in the list, so only the last one ends the effect.
    if (arrayOfSingleBlinks.empty())
        remove();
}

} // namespace game
