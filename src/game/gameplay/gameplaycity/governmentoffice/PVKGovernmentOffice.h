/*
 * A town building whose single desk leads to the receptionist's window; it keeps those windows in
 * its own list and opens one on arrival too.
 */
#pragma once

#include "game/OwnerList.h"
#include "game/gameplay/gameplaycity/TownBuilding.h"
#include "game/gameplay/gameplaycity/governmentoffice/PopUp_GovernmentOfficeService.h"

namespace game {

class PVKGovernmentOffice : public TownBuilding {
public:
    PVKGovernmentOffice();

private:
    void activateDesks() override;
    void onExplorerArrived() override;
    void attachPopUp_GovernmentOfficeService();

    OwnerList<PopUp_GovernmentOfficeService> arrayOfPopUp_GovernmentOfficeServices{*this};
};

} // namespace game
