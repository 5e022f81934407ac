/*
 * Turns pointer input into hover, press and click events on display objects, and draws the stage
 * while noting when the picture next changes. The hover and press paths run from an object up to
 * the stage and hold weak pointers, since handlers may destroy objects between events. An empty
 * press path means that no press is under way.
 */
#include "runtime/Stage.h"

#include "runtime/Runtime.h"

#include <cmath>
#include <utility>

namespace runtime {

namespace {

DisplayObject* buttonAround(DisplayObject* object)
{
    while (object && !object->isButton())
        object = object->parent();
    return object;
}

} // namespace

Stage::Path Stage::pathTo(DisplayObject& object)
{
    Path path;
    for (DisplayObject* step = &object; step; step = step->parent())
        path.push_back(step->weak_from_this());
    return path;
}

DisplayObject& Stage::objectAt(Point point, When when)
{
    DisplayObject* found = stageRect.contains(point) ? hit(point, when) : nullptr;
    return found ? *found : *this;
}

bool Stage::showsHandCursor()
{
    return buttonAround(&objectAt(pointerAt)) != nullptr;
}

// Objects on both paths hear nothing. Moving between two children of one panel raises out on the
// first and over on the second, but neither on the panel.
void Stage::hover(DisplayObject& target)
{
    const Path now = pathTo(target);
    const Path before = std::exchange(hoverPath, now);
    const auto raiseOnEach = [](const Path& path, const Path& except, EventType type) {
        for (const auto& step : path) {
            const auto object = step.lock();
            if (object && std::ranges::none_of(except, [&](const auto& other) { return other.lock() == object; }))
                object->raise(type);
        }
    };
    raiseOnEach(before, now, EVENT_POINTER_OUT);
    raiseOnEach(now, before, EVENT_POINTER_OVER);
}

void Stage::showPressed(bool isPressed)
{
    if (const auto button = pressedButton.lock(); button && std::exchange(button->pressed, isPressed) != isPressed)
        button->invalidate();
}

Point Stage::settled(Point point) const
{
    // A window of no size yields points that are no numbers. Such a point leaves the pointer where it was.
    return std::isfinite(point.x) && std::isfinite(point.y) ? point : pointerAt;
}

void Stage::pointerMove(Point point)
{
    point = settled(point);
    pointerAt = point;
    hover(objectAt(point));
    // Looked up again, because the hover handlers may have changed what lies under the point.
    DisplayObject& target = objectAt(point);
    // A held button looks pressed only while the pointer is over it. With no button held,
    // showPressed() does nothing.
    showPressed(buttonAround(&target) == pressedButton.lock().get());
    target.raise(EVENT_POINTER_MOVE);
}

void Stage::pointerDown(Point point)
{
    point = settled(point);
    // A press that was never released ends here on the stage, without a click.
    if (!pressPath.empty())
        release(*this);
    pointerMove(point);
    DisplayObject& target = objectAt(point);
    pressPath = pathTo(target);
    if (DisplayObject* button = buttonAround(&target))
        pressedButton = button->weak_from_this();
    showPressed(true);
    target.raise(EVENT_POINTER_DOWN);
}

// The press is forgotten before the event goes out, so a handler that sends more pointer input
// finds no press under way.
void Stage::release(DisplayObject& target)
{
    showPressed(false);
    pressedButton.reset();
    pressPath.clear();
    target.raise(EVENT_POINTER_UP);
}

void Stage::pointerUp(Point point)
{
    point = settled(point);
    pointerMove(point);
    // Tested after the move, whose handlers may themselves have ended the press.
    if (pressPath.empty())
        return;

    DisplayObject& target = objectAt(point);
    std::shared_ptr<DisplayObject> clicked;
    // Climbs from the pressed object to the first one still alive that contains the target.
    // Pressing one child and releasing over its sibling thus clicks their parent. This must come
    // before release(), which clears the path.
    for (auto step = pressPath.begin(); !clicked || !clicked->contains(target); ++step)
        clicked = step->lock(); // ends at the stage at the latest
    release(target);
    // A handler of the pointer-up event may have taken the object off the stage.
    if (clicked->isOnStage())
        clicked->raise(EVENT_CLICK);
}

void Stage::pointerLeave()
{
    if (!pressPath.empty())
        release(*this);
    pointerAt = {-1, -1};
    hover(*this);
}

void Stage::render(Canvas& canvas)
{
    Drawing drawing{canvas, Runtime::getInstance().scheduler.now()};
    draw(drawing, {});
    nextChange = drawing.nextChange;
}

std::optional<Time> Stage::timeUntilChange() const
{
    const Scheduler& scheduler = Runtime::getInstance().scheduler;
    // The earliest time stands for a change that is due at once, even while paused; the latest
    // stands for none to come. Other changes follow the scheduler's clock, which a pause stops.
    if (nextChange == Time::min())
        return Time::zero();
    if (nextChange == Time::max() || scheduler.isPaused())
        return std::nullopt;
    return std::max(nextChange - scheduler.now(), Time::zero());
}

} // namespace runtime
