/*
 * Moves a window between its resting place at 0 and an offset, fading its dimmer alongside.
 * Opening clears the closing flag and closing sets it, and both isOpen and acceptsClicks read it.
 */
#include "game/Popup.h"

#include "game/EdgeStrip.h"

namespace game {

namespace {

constexpr std::string_view dimmerName = "dimmer_mc";
constexpr Seconds dimmerFade = 0.2s;

} // namespace

void Popup::slide(const Slide& motion, double target, Callback onComplete)
{
    runtime::Tween move{.time = motion.time, .ease = motion.ease, .onComplete = std::move(onComplete)};
    (motion.axis == Axis::x ? move.x : move.y) = target;
    tween(std::move(move));
}

void Popup::attachUsingTween()
{
    closing = false;
    setVisible(true);
    EdgeStrip::lookAgain();
    if (entrance.time == Seconds::zero())
        return;

    // Jumps to the offset first, so that the slide to 0 starts from outside the resting place.
    setPosition(entrance.axis == Axis::x ? Point{entrance.offset, 0} : Point{0, entrance.offset});
    slide(entrance, 0, nullptr);
    if (auto* dimmer = findChild<DisplayObject>(dimmerName)) {
        dimmer->setVisible(true);
        dimmer->setAlpha(0);
        dimmer->tween({.alpha = dimmer->homeAlpha(), .time = dimmerFade});
    }
}

void Popup::removeUsingTween()
{
    // Set before the motion starts, so that the buttons are dead for the whole slide and not just
    // after it.
    closing = true;
    EdgeStrip::lookAgain();
    if (exit.time == Seconds::zero())
        return onSlidOut();

    slide(exit, exit.offset, [this] { onSlidOut(); });
    // What lies beneath is given back to the player without waiting for a long slide to end.
    if (auto* dimmer = findChild<DisplayObject>(dimmerName))
        dimmer->tween({.alpha = 0, .time = dimmerFade, .onComplete = [dimmer] { dimmer->setVisible(false); }});
}

} // namespace game
