#pragma once

#include "runtime/Clip.h"

namespace runtime {

/// The root of the display tree. It turns the one pointer into events, and knows when it has to be drawn again.
class Stage : public Clip {
public:
    Stage() { onStage = true; }

    // Points are in stage pixels, and may lie outside the stage.
    void pointerMove(Point point);
    void pointerDown(Point point);
    void pointerUp(Point point);
    /// The finger has lifted or the mouse has gone. A press still held ends without a click.
    void pointerLeave();

    Point pointer() const { return pointerAt; }
    /// What a press at the point would land on.
    DisplayObject& objectAt(Point point, When when = When::now);
    bool showsHandCursor();

    void render(Canvas& canvas);
    void requestDraw() { nextChange = Time::min(); }
    /// How long the picture last drawn stays true; empty when only an event can change it.
    std::optional<Time> timeUntilChange() const;

private:
    using Path = std::vector<std::weak_ptr<DisplayObject>>;

    static Path pathTo(DisplayObject& object);
    Point settled(Point point) const;
    void hover(DisplayObject& target);
    void showPressed(bool isPressed);
    void release(DisplayObject& target);

    Point pointerAt{-1, -1};
    /// What the pointer is over and what it went down on, each from the innermost object outwards.
    Path hoverPath;
    Path pressPath;
    std::weak_ptr<DisplayObject> pressedButton;
    Time nextChange = Time::min();
};

} // namespace runtime
