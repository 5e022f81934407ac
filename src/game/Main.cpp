/*
 * Joins the screens by events: the preloader leads to the developer splash, the splash's removal
 * to the main menu, and the menu's choices into play. A new or sprint game sets the play mode and
 * resets the data before enterPlay brings the GamePlayManager forward and beginGame runs on it.
 * Leaving for the menu pauses and hides that manager but keeps it in its list, which lets
 * continueGame resume a story without reading the save. Back, activation and the news about saves
 * come in through listeners on the stage.
 */
#include "game/Main.h"

#include "game/Application.h"
#include "game/PopUp_SavingNotice.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplaycity/TownMap.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/PopUp_SprintModeEnd.h"
#include "game/gameplay/quest/QuestManager.h"
#include "game/mainmenu/MainMenu.h"
#include "game/mainmenu/PopUp_ChoosePlayMode.h"
#include "game/splashscreen/DeveloperSplashScreen.h"
#include "game/splashscreen/Preloader.h"

namespace game {

namespace {

constexpr int loadedFrame = 3;
constexpr int gameFrame = 4;
constexpr Gold sprintStartingMoney = 30000;

void setActive(bool isActive)
{
    SoundManager::getInstance().setMuted(!isActive);
    runtime::Scheduler& scheduler = runtime::Runtime::getInstance().scheduler;
    if (isActive)
        scheduler.resumeAll();
    else
        scheduler.pauseAll();
}

} // namespace

void Main::navigateToSponsorURL()
{
    Application::getInstance().platform.browser.open(std::string(GlobalVariableManager::SPONSOR_URL));
}

void Main::init()
{
    container1 = &addNew<Clip>();
    container2 = &addNew<Clip>();
    container3 = &addNew<Clip>();
    // Moves the artwork's black frame out of the root and into the middle layer, so that it covers
    // the screens in container1 but not the notices in container3.
    container2->addChild(child("blackFrame_mc").shared_from_this());

    listenToScreens();
    listenToPlatform();
    listenToSaves();
    // Comes last, so that every listener is in place before the preloader can raise an event.
    Preloader::getInstance().startLoading();
}

void Main::listenToScreens()
{
    on(Preloader::EVENT_PRELOADER_PLAY_BUTTON_CLICKED, [this] { gotoFrame(loadedFrame); });
    on(PreloaderCatcher::EVENT_THIS_GAME_IS_LOADED_PERFECTLY, [this] {
        gotoFrame(gameFrame);
        startGame();
    });
    on(PopUp_ChoosePlayMode::EVENT_PLAY_NEW_GAME, [this] { startNewGame(); });
    on(PopUp_ChoosePlayMode::EVENT_PLAY_NEW_GAME_OVER_SAVED_DATA, [this] {
        SaveLoadManager::getInstance().clearAllSavedData();
        startNewGame();
    });
    on(PopUp_ChoosePlayMode::EVENT_PLAY_CONTINUE_GAME, [this] { continueGame(); });
    on(PopUp_ChoosePlayMode::EVENT_PLAY_SPRINT_MODE, [this] { startSprintGame(); });
    on(TownMap::EVENT_GO_TO_MAIN_MENU, [this] { onBackToMainMenu(); });
    on(PopUp_SprintModeEnd::EVENT_BACK_TO_PLAY_STORY, [this] { onBackToMainMenuFromSprintModeEnd(); });
}

void Main::listenToPlatform()
{
    runtime::Stage& stage = *runtime::Runtime::getInstance().stage;
    for (const EventType request : {runtime::EVENT_BACK_KEY, runtime::EVENT_EXITING})
        listen(stage, request, [this](const runtime::Event&) { onBackRequested(); });
    listen(stage, runtime::EVENT_DEACTIVATE, [](const runtime::Event&) { setActive(false); });
    listen(stage, runtime::EVENT_ACTIVATE, [](const runtime::Event&) { setActive(true); });
}

void Main::listenToSaves()
{
    runtime::Stage& stage = *runtime::Runtime::getInstance().stage;
    // The flag is captured by value, because the loop variable is gone by the time that either
    // event arrives.
    for (const bool works : {false, true})
        listen(stage, works ? SaveLoadManager::EVENT_SAVING_WORKS_AGAIN : SaveLoadManager::EVENT_SAVING_FAILED,
               [this, works](const runtime::Event&) {
                   arrayOfPopUp_SavingNotices.reuseInFront(*container3).reinitSavingNotice(works);
               });
}

void Main::startGame()
{
    container3->addNew<AchievementManager>();
    container3->addNew<QuestManager>();
    // With no layer named, the splash goes into the root itself, in front of the three containers.
    // Its EVENT_REMOVE makes the list drop it and then call attachMainMenu.
    arrayOfDeveloperSplashScreens.attach();
}

void Main::attachMainMenu()
{
    SoundManager::getInstance().play_BGM_MainMenu();
    arrayOfMainMenus.attachTo(*container1);
}

GamePlayManager& Main::enterPlay()
{
    arrayOfMainMenus.removeAll();
    // Returns the manager hidden by an earlier trip to the menu, or makes one on the first game;
    // show is needed for the hidden one.
    GamePlayManager& play = arrayOfGamePlayManagers.reuse(*container1);
    play.show();
    return play;
}

void Main::startNewGame()
{
    // Saves are skipped in sprint mode, so a story begun after a sprint would go unsaved if the
    // mode stayed as it was.
    GlobalVariableManager::getInstance().setIdUserPlayingMode(GlobalVariableManager::ID_USER_PLAYING_MODE_NORMAL);
    GlobalVariableManager::resetData();
    GamePlayManager& play = enterPlay();
    play.beginGame();
    play.attachPopUp_Tutorial();
}

void Main::continueGame()
{
    auto& globals = GlobalVariableManager::getInstance();
    // A manager kept from a sprint holds the sprint's game, so the story has to come from the save
    // instead.
    if (!arrayOfGamePlayManagers.empty() && !globals.isSprintMode()) {
        // The game behind the menu is at least as far on as its save.
        GamePlayManager& play = enterPlay();
        play.resumeTimer();
        play.getGamePlayEnviroPanel().playMusicOfDayPhase();
        return;
    }

    auto& saves = SaveLoadManager::getInstance();
    // Tried before the mode or the menu is touched: on a damaged save the menu is still there to
    // show the message.
    if (!saves.loadGame()) {
        arrayOfMainMenus.get()->showSavedGameIsDamaged();
        return;
    }
    globals.setIdUserPlayingMode(GlobalVariableManager::ID_USER_PLAYING_MODE_NORMAL);
    GamePlayManager& play = enterPlay();
    // The floors are rebuilt in steps, and a save between them would record a game without all its
    // stands. Saves asked for meanwhile become one save after the last step.
    saves.holdSavesDuring([&] {
        play.beginGame();
        play.getGamePlayEnviroPanel().updateStandsData(globals.getStringStandsData());
        play.getGamePlayEnviroPanel().updateEnviroSellingData(globals.getStringEnviroSellingData());
    });
    // An evening save resumes on a day whose midnight was never played.
    play.checkNotificationUpdate();
}

void Main::startSprintGame()
{
    GlobalVariableManager::getInstance().setIdUserPlayingMode(GlobalVariableManager::ID_USER_PLAYING_MODE_SPRINT);
    GlobalVariableManager::resetData();
    // Follows resetData, which sets the run state to that of a new game and would undo an earlier
    // amount.
    runState().setUserMoney(sprintStartingMoney);
    GamePlayManager& play = enterPlay();
    play.beginGame();
    play.attachPopUp_TutorialForSprintMode();
}

void Main::onBackToMainMenu()
{
    GamePlayManager& play = *arrayOfGamePlayManagers.get();
    play.pauseTimer();
    play.hide();
    attachMainMenu();
    AdmobManager::getInstance().hideBanner();
}

void Main::onBackToMainMenuFromSprintModeEnd()
{
    arrayOfGamePlayManagers.get()->showTownMap();
    onBackToMainMenu();
}

void Main::onBackRequested()
{
    GamePlayManager* play = arrayOfGamePlayManagers.get();
    // The scores are the platform's window, over the game: Back closes them and goes no further.
    if (Application::getInstance().platform.leaderboard.hideLeaderboard())
        return;
    // The menu is tested first because a hidden GamePlayManager may still be in its list behind
    // it. With neither in place, as during the splash, Back does nothing.
    if (MainMenu* menu = arrayOfMainMenus.get())
        menu->attachPopUp_QuitConfirmation();
    else if (play && !play->getGamePlayEnviroPanel().isShown() && play->getIdEnviroChoosen() >= 0)
        onBackToMainMenu();
}

} // namespace game
