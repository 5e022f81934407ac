/*
 * Shows the achievements as plaques and opens the details of the one clicked. Every click redraws
 * the whole wall, so the plaque selected before loses its highlight without being remembered.
 */
#include "game/gameplay/gameplaycity/halloffame/PVKHallOfFame.h"

#include "game/gameplay/achievement/AchievementManager.h"

namespace game {

PVKHallOfFame::PVKHallOfFame()
    : TownBuilding("gameplay.gameplaycity.halloffame.PVKHallOfFame", {.door = {101.4, 426.2},
                                                                      .desk = {224.9, 369.15},
                                                                      .facingIn = Explorer::upRight,
                                                                      .facingOut = Explorer::downLeft})
{
}

void PVKHallOfFame::activateDesks()
{
    // Ids start at 1, so 0 matches no plaque and the room opens with nothing selected.
    showPlaques(0);
    for (int id = 1; id <= DatabaseAchievements::count; ++id)
        onClick(plaque(id), [this, id] {
            showPlaques(id);
            arrayOfPopUp_AchievementInfos.reuse(*this).reinitAchievementInfo(id);
        });
}

// A plaque's frames are each achievement, each of them selected, the lock, and the lock selected.
void PVKHallOfFame::showPlaques(int idSelected) const
{
    constexpr int count = DatabaseAchievements::count;
    // With a count of 20, say, plaque 3 shows frame 3 when earned and 23 when selected too; any
    // locked plaque shows 41, or 42 when selected.
    constexpr int lockedFrame = 2 * count + 1;
    for (int id = 1; id <= count; ++id) {
        if (AchievementManager::getInstance().isAchievementUnlocked(id))
            plaque(id).gotoFrame(id == idSelected ? id + count : id);
        else
            plaque(id).gotoFrame(id == idSelected ? lockedFrame + 1 : lockedFrame);
    }
}

} // namespace game
