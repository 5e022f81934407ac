/*
 * Drives a visit from entrance to exit. The view's init sets the desks, door and visitor and
 * starts the walk in; arrival calls onExplorerArrived, which a building may extend; the exit
 * button starts the walk out, whose end removes the scene.
 */
#include "game/gameplay/gameplaycity/TownBuilding.h"

#include "runtime/Flipbook.h"

namespace game {

void TownBuilding::init()
{
    activateDesks();
    onClick("exitDoor_btn", [this] { leaveBuilding(); });
    setChildVisible("doorOpen_mc", false);
    // Every door is in a near wall, so the visitor passes behind it.
    for (const auto* part : {"doorway_mc", "doorOpen_mc", "exitDoor_btn"})
        bringToFront(child<runtime::DisplayObject>(part));

    explorer.setPosition(plan.door);
    explorer.setScale(0.95);
    explorer.showBehaviour(plan.facingIn, Explorer::ID_BEHAVIOUR_WALK);
    explorer.walkToPosition(plan.desk, [this] { onExplorerArrived(); });
}

void TownBuilding::onExplorerArrived()
{
    explorer.showBehaviour(plan.facingIn, Explorer::ID_BEHAVIOUR_IDLE);
}

void TownBuilding::leaveBuilding()
{
    // Makes acceptsClicks refuse from here on, so neither a desk nor the exit can be used during
    // the walk out.
    isLeaving = true;
    setChildVisible("exitDoor_btn", false);
    auto& door = child<runtime::Flipbook>("doorOpen_mc");
    door.setVisible(true);
    delayedCall(plan.doorDelay, [&door] { door.play(); });
    if (plan.doorDelay == Seconds::zero())
        bringToFront(door);

    explorer.showBehaviour(plan.facingOut, Explorer::ID_BEHAVIOUR_WALK);
    // Removal waits for the walk to end, so the scene stays up until the visitor reaches the door.
    explorer.walkToPosition(plan.door, [this] { remove(); });
}

} // namespace game
