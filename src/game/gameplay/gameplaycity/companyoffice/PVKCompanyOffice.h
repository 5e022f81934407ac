#pragma once

#include "game/gameplay/gameplaycity/TownBuilding.h"
#include "game/gameplay/gameplaycity/companyoffice/PopUp_AssistantUpgrade.h"

namespace game {

/// The company's office, with a desk for each department.
class PVKCompanyOffice : public TownBuilding {
public:
    PVKCompanyOffice();

private:
    void activateDesks() override;
    void leaveBuilding() override;

    OwnerList<PopUp_AssistantUpgrade> arrayOfPopUp_AssistantUpgrades{*this};
};

} // namespace game
