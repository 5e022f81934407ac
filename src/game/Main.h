#pragma once

#include "game/OwnerList.h"
#include "runtime/Singleton.h"

namespace game {

class DeveloperSplashScreen;
class GamePlayManager;
class MainMenu;
class PopUp_SavingNotice;

/// The root of the game's display: it leads from the splash to the menu, into play and back.
class Main : public View, public runtime::Singleton<Main> {
public:
    Main() : View("Main") {}

    static void navigateToSponsorURL();

private:
    void init() override;
    void listenToScreens();
    void listenToPlatform();
    void listenToSaves();
    void startGame();
    void attachMainMenu();

    GamePlayManager& enterPlay();
    void startNewGame();
    void continueGame();
    void startSprintGame();

    void onBackToMainMenu();
    void onBackToMainMenuFromSprintModeEnd();
    void onBackRequested();

    // From the back to the front: the screens, the black frame, and the managers with their notices.
    Clip* container1 = nullptr;
    Clip* container2 = nullptr;
    Clip* container3 = nullptr;

    OwnerList<DeveloperSplashScreen> arrayOfDeveloperSplashScreens{*this, [this] { attachMainMenu(); }};
    OwnerList<MainMenu> arrayOfMainMenus{*this};
    OwnerList<GamePlayManager> arrayOfGamePlayManagers{*this};
    OwnerList<PopUp_SavingNotice> arrayOfPopUp_SavingNotices{*this};
};

} // namespace game
