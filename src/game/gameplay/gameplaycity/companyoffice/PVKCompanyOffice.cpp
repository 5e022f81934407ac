/*
 * Lets the player open one department's upgrades by clicking its assistant. The banner appears
 * once the desks are active, gives way to an upgrade window, and is shown again by that window's
 * close button.
 */
#include "game/gameplay/gameplaycity/companyoffice/PVKCompanyOffice.h"

#include "game/AdmobManager.h"

namespace game {

PVKCompanyOffice::PVKCompanyOffice()
    : TownBuilding("gameplay.gameplaycity.companyoffice.PVKCompanyOffice", {.door = {122.4, 449.2},
                                                                            .desk = {187.4, 417.8},
                                                                            .facingIn = Explorer::upRight,
                                                                            .facingOut = Explorer::downLeft})
{
}

void PVKCompanyOffice::activateDesks()
{
    AdmobManager::getInstance().showBanner(BannerPosition::bottomRight);
    for (int department = 1; department <= DatabaseUpgrades::departmentCount; ++department)
        onClickWithDrip(numbered("assistantOnOffice", department, "_btn"), [this, department] {
            AdmobManager::getInstance().hideBanner();
            arrayOfPopUp_AssistantUpgrades.reuse(*this).reinitAssistantUpgrade(department);
        });
}

void PVKCompanyOffice::leaveBuilding()
{
    // Hidden here as well, since the player can walk out without having opened a window, which is
    // the other place that hides it.
    AdmobManager::getInstance().hideBanner();
    TownBuilding::leaveBuilding();
}

} // namespace game
