/*
 * Wires the menu's buttons. Those for play, settings and credits fetch their popup through reuse
 * and then call its reinit method, which brings it in; the others act directly or ask before
 * quitting.
 */
#include "game/mainmenu/MainMenu.h"

#include "game/Application.h"
#include "game/Main.h"

namespace game {

void MainMenu::init()
{
    onClickWithDrip("play_btn", [this] { arrayOfPopUp_ChoosePlayModes.reuse(*this).reinitChoosePlayMode(); });
    onClickWithDrip("highScore_btn", [] { Application::getInstance().platform.leaderboard.showLeaderboard(); });
    onClickWithDrip("settings_btn", [this] { arrayOfPopUp_Settingss.reuse(*this).reinitSettings(); });
    onClickWithDrip("credit_btn", [this] { arrayOfPopUp_Credits.reuse(*this).reinitCredit(); });
    onClickWithDrip("moreGames_btn", Main::navigateToSponsorURL);
    onClick("quit_btn", [this] { attachPopUp_QuitConfirmation(); });
}

} // namespace game
