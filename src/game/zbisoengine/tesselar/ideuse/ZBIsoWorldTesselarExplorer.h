#pragma once

#include "game/MathFunctions.h"
#include "game/View.h"

namespace game {

/// The player's own figure, who walks in and out of the town's buildings.
class ZBIsoWorldTesselarExplorer : public View {
public:
    enum Facing { up = 1, upRight, right, downRight, down, downLeft, left, upLeft };
    enum Behaviour { ID_BEHAVIOUR_WALK = 1, ID_BEHAVIOUR_IDLE };

    ZBIsoWorldTesselarExplorer() : View("zbisoengine.tesselar.ideuse.Explorer") { setTakesPointer(false); }

    void showBehaviour(Facing facing, Behaviour behaviour) const
    {
        Clip& figure = child("explorer_mc");
        figure.gotoFrame(facing);
        figure.child("explorer_mc").gotoFrame(behaviour);
    }

    /// Replaces a walk under way, which then never arrives.
    void walkToPosition(Point target, Callback onArrival)
    {
        constexpr double speed = 120;
        tween({.x = target.x,
               .y = target.y,
               .time = Seconds(MathFunctions::getDistance2Point(position(), target) / speed),
               .onComplete = std::move(onArrival)});
    }
};

} // namespace game
