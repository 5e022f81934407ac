/*
 * Holds the main menu's popups, one list for each kind, and lets callers outside the menu ask
 * about quitting or mark the saved game as damaged.
 */
#pragma once

#include "game/OwnerList.h"
#include "game/mainmenu/PopUp_ChoosePlayMode.h"
#include "game/mainmenu/PopUp_Credit.h"
#include "game/mainmenu/PopUp_QuitConfirmation.h"
#include "game/settingspanel/PopUp_Settings.h"

namespace game {

class MainMenu : public View {
public:
    MainMenu() : View("mainmenu.MainMenu") {}

    void attachPopUp_QuitConfirmation() { arrayOfPopUp_QuitConfirmations.reuseInFront().reinitQuitConfirmation(); }
    // Call this only once the play mode popup has been opened, since opening it hides the mark
    // again.
    void showSavedGameIsDamaged() { arrayOfPopUp_ChoosePlayModes.get()->showSavedGameIsDamaged(); }

private:
    void init() override;

    OwnerList<PopUp_ChoosePlayMode> arrayOfPopUp_ChoosePlayModes{*this};
    OwnerList<PopUp_Settings> arrayOfPopUp_Settingss{*this};
    OwnerList<PopUp_Credit> arrayOfPopUp_Credits{*this};
    OwnerList<PopUp_QuitConfirmation> arrayOfPopUp_QuitConfirmations{*this};
};

} // namespace game
