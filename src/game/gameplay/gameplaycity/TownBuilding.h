#pragma once

#include "game/zbisoengine/tesselar/ideuse/ZBIsoWorldTesselarExplorer.h"

namespace game {

/// A visit to a building: the visitor walks from the door to the desk, and when it has walked out again the scene
/// removes itself.
class TownBuilding : public View {
protected:
    using Explorer = ZBIsoWorldTesselarExplorer;

    struct Plan {
        Point door;
        Point desk;
        Explorer::Facing facingIn;
        Explorer::Facing facingOut;
        /// Without a delay the door opens at once, and in front of everything.
        Seconds doorDelay{};
    };

    TownBuilding(std::string_view symbol, const Plan& floorPlan) : View(symbol), plan(floorPlan) {}

    virtual void activateDesks() = 0;
    virtual void onExplorerArrived();
    virtual void leaveBuilding();

private:
    void init() final;
    bool acceptsClicks() const final { return !isLeaving; }

    Plan plan;
    Explorer& explorer = addNew<Explorer>();
    bool isLeaving = false;
};

} // namespace game
