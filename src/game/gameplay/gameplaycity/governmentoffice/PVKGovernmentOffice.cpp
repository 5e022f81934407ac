/*
 * Brings the player to the receptionist. The window opens by itself when the explorer arrives, and
 * again on a click at the desk; both ways go through one method, so the quest for the visit is
 * updated whichever is used.
 */
#include "game/gameplay/gameplaycity/governmentoffice/PVKGovernmentOffice.h"

#include "game/gameplay/quest/QuestManager.h"

namespace game {

PVKGovernmentOffice::PVKGovernmentOffice()
    : TownBuilding("gameplay.gameplaycity.governmentoffice.PVKGovernmentOffice", {.door = {608.35, 372.35},
                                                                                  .desk = {360.95, 247.7},
                                                                                  .facingIn = Explorer::upLeft,
                                                                                  .facingOut = Explorer::downRight})
{
}

void PVKGovernmentOffice::activateDesks()
{
    onClick("customerService_btn", [this] { attachPopUp_GovernmentOfficeService(); });
}

void PVKGovernmentOffice::onExplorerArrived()
{
    // The base class finishes the arrival before the window is put over the room.
    TownBuilding::onExplorerArrived();
    attachPopUp_GovernmentOfficeService();
}

void PVKGovernmentOffice::attachPopUp_GovernmentOfficeService()
{
    QuestManager::getInstance().updateStatus(
        DatabaseQuest::ID_QUEST_VISIT_THE_GOVERNMENT_OFFICE_AND_TALK_TO_THE_RECEPTIONIST);
    // The list supplies the window, so repeated visits go through reuse rather than a new window
    // made here.
    arrayOfPopUp_GovernmentOfficeServices.reuse(*this).reinitGovernmentOfficeService();
}

} // namespace game
