/*
 * Sets up the visit to the bank: it gives the floor plan to the base class and opens the service
 * window when the visitor reaches the desk, or when the officer is clicked.
 */
#pragma once

#include "game/gameplay/gameplaycity/TownBuilding.h"
#include "game/gameplay/gameplaycity/bank/PopUp_BankService.h"

namespace game {

class PVKBank : public TownBuilding {
public:
    PVKBank()
        : TownBuilding("gameplay.gameplaycity.bank.PVKBank", {.door = {639.95, 382.6},
                                                              .desk = {431.4, 276.2},
                                                              .facingIn = Explorer::upLeft,
                                                              .facingOut = Explorer::downRight,
                                                              .doorDelay = 1s})
    {
    }

private:
    void activateDesks() override
    {
        onClick("bankOfficer_btn", [this] { attachPopUp_BankService(); });
    }

    // The base version must still run, as it ends the walking pose.
    void onExplorerArrived() override
    {
        TownBuilding::onExplorerArrived();
        attachPopUp_BankService();
    }

    // Serves both ways in, and each call sets the window up again.
    void attachPopUp_BankService() { arrayOfPopUp_BankServices.reuse(*this).reinitBankService(); }

    OwnerList<PopUp_BankService> arrayOfPopUp_BankServices{*this};
};

} // namespace game
