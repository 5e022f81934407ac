/*
 * Moves the player between the town map, the shop floor and the town's buildings, and opens the
 * popups that lie over them. The handlers registered in init() receive the events of the map and
 * the floor panel and swap one scene for another. Two ids carry the state between them:
 * idEnviroChoosen holds the place picked on the map, and idBuildingLeadsTo decides where leaving a
 * building ends. A positive place id means a shop floor, and zero or less means a building.
 */
#include "game/gameplay/GamePlayManager.h"

#include "game/AdmobManager.h"
#include "game/SaveLoadManager.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/PopUp_DefisitConfirmation.h"
#include "game/gameplay/PopUp_MoneyTransactionConfirmation.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplaycity/TownMap.h"
#include "game/gameplay/gameplaycity/bank/PVKBank.h"
#include "game/gameplay/gameplaycity/companyoffice/PVKCompanyOffice.h"
#include "game/gameplay/gameplaycity/governmentoffice/PVKGovernmentOffice.h"
#include "game/gameplay/gameplaycity/halloffame/PVKHallOfFame.h"
#include "game/gameplay/gameplayenviro/CircularLoader.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/PopUp_SprintModeEnd.h"
#include "game/gameplay/quest/PopUp_QuestManager.h"
#include "game/gameplay/quest/QuestManager.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"
#include "game/gameplay/tutorial/PopUp_TutorialForSprintMode.h"
#include "game/gameplay/updatesandnotifications/PopUp_UpdatesAndNotifications.h"

namespace game {

GamePlayManager::GamePlayManager()
    : View("gameplay.GamePlayManager"), panel(child<GamePlayEnviroPanel>("gamePlayEnviroPanel_mc"))
{
}

void GamePlayManager::init()
{
    listenToDay();
    listenToMoney();

    onCapture(TownMap::EVENT_GOTO_OTHER_SCENE, [this](int idPlace) { onGotoOtherScene(idPlace); });
    onCapture(GamePlayEnviroPanel::EVENT_GO_TO_TOWN_MAP, [this] {
        SaveLoadManager::getInstance().saveGame();
        showTownMap();
    });
    // The office is told which environment it was opened from, so leaving it goes back there:
    // opened from environment 3, onBuildingLeft() shows the panel for 3 again.
    onCapture(GamePlayEnviroPanel::EVENT_GO_TO_COMPANY_OFFICE,
              [this] { attachPVKCompanyOffice(runState().getIdEnviroChosenNow()); });
    on(GamePlayEnviroPanel::EVENT_ASSISTANT_BUTTON_CLICKED, [this] { attachPopUp_QuestManager(); });
    on(GamePlayEnviroPanel::EVENT_SPRINT_MODE_END,
       [this] { arrayOfPopUp_SprintModeEnds.reuseInFront().reinitSprintModeEnd(); });

    // One listener is registered for each wait, long before a tutorial need exist, so the open
    // tutorial is looked up when the action happens. The action itself is copied into the handler,
    // because `wait` ends with its turn of the loop.
    for (const PopUp_Tutorial::Wait& wait : PopUp_Tutorial::waits)
        on(wait.action, [this, action = wait.action] {
            if (PopUp_Tutorial* tutorial = arrayOfPopUp_Tutorials.get())
                tutorial->updateState(action);
        });
}

void GamePlayManager::beginGame()
{
    arrayOfTownBuildings.removeAll();
    arrayOfPopUp_MoneyTransactionConfirmations.removeAll();
    arrayOfPopUp_DefisitConfirmations.removeAll();
    arrayOfPopUp_QuestManagers.removeAll();
    arrayOfPopUp_UpdatesAndNotificationss.removeAll();
    arrayOfPopUp_SprintModeEnds.removeAll();
    arrayOfPopUp_Tutorials.removeAll();
    arrayOfPopUp_TutorialForSprintModes.removeAll();
    // Without a process, getPaymentOfPurchaseUnderWay() returns 0, so a purchase left waiting in
    // the last game is not counted in this one. That is why officePayment itself needs no reset.
    bankProcess.reset();
    officeProcess.reset();
    QuestManager::getInstance().dismissNotices();
    AchievementManager::getInstance().dismissBanner();
    AdmobManager::getInstance().hideBanner();

    idEnviroChoosen = 0;
    idCurrentDayAppearance = ID_DAY_APPEARANCE_MORNING;
    // The run state starts at environment 1 although nothing is picked on the map, so this id and
    // idEnviroChoosen differ until a place is chosen.
    runState().setIdEnviroChosenNow(1);
    panel.beginGame();
    showTownMap();
}

void GamePlayManager::showTownMap()
{
    panel.hide();
    arrayOfTownMaps.reuse(mapLayer).show();
}

void GamePlayManager::onGotoOtherScene(int idPlace)
{
    idEnviroChoosen = idPlace;
    arrayOfTownMaps.removeAll();
    if (idPlace > 0) {
        panel.show(idPlace);
        panel.updateUserMoney_txt();
        // The loader is set to the opening hour whatever the run state's clock holds; addMinute()
        // moves it from there once a day runs.
        CircularLoader::getInstance().showTime(GamePlayDataManager::openingHour, 0);
    } else {
        enterBuilding(idPlace);
    }
    // Saving comes last, so that the place which enterBuilding() puts in the run state is already
    // set.
    SaveLoadManager::getInstance().saveGame();
}

void GamePlayManager::enterBuilding(int idPlace)
{
    panel.hide();
    // A visit made from the shop floor may have left an environment here. Cleared, it makes
    // onBuildingLeft() return to the map.
    idBuildingLeadsTo = 0;
    // The company office and the bank share this area, so entering either marks it; only the other
    // two branches change it.
    int idTownArea = AchievementManager::ID_TOWN_AREA_BUSINESS_CENTER;
    if (idPlace == GamePlayDataManager::ID_PLACE_COMPANY_OFFICE) {
        attachPVKCompanyOffice(0);
    } else if (idPlace == GamePlayDataManager::ID_PLACE_BANK) {
        arrayOfTownBuildings.attach<PVKBank>();
    } else if (idPlace == GamePlayDataManager::ID_PLACE_GOVERNMENT_OFFICE) {
        arrayOfTownBuildings.attach<PVKGovernmentOffice>();
        idTownArea = AchievementManager::ID_TOWN_AREA_GOV_OFFICE;
    } else {
        // Any id that matched none of the above also lands here.
        arrayOfTownBuildings.attach<PVKHallOfFame>();
        idTownArea = AchievementManager::ID_TOWN_AREA_HALL_OF_FAME;
    }

    runState().setIdEnviroChosenNow(idPlace);
    auto& achievements = AchievementManager::getInstance();
    // The visit is recorded before the check, so that the area just entered can count towards the
    // achievement.
    achievements.setIsTownAreaVisited(idTownArea);
    achievements.checkAchievement(DatabaseAchievements::ID_ACHIEVEMENT_EXPLORED_ALL_AREAS_ON_TOWN);
    if (idPlace != GamePlayDataManager::ID_PLACE_COMPANY_OFFICE)
        QuestManager::getInstance().updateStatus(DatabaseQuest::ID_QUEST_PASS_THE_FIRST_WEEK_THEN_EXPLORE_THE_TOWN);
}

void GamePlayManager::attachPVKCompanyOffice(int idComeFrom)
{
    panel.hide();
    idBuildingLeadsTo = idComeFrom;
    arrayOfTownBuildings.attach<PVKCompanyOffice>();
}

// Called back by arrayOfTownBuildings. An environment of 2 brings back the floor panel for 2 and
// leaves idEnviroChoosen alone; 0 clears the choice and opens the map.
void GamePlayManager::onBuildingLeft()
{
    if (idBuildingLeadsTo > 0) {
        panel.show(idBuildingLeadsTo);
    } else {
        idEnviroChoosen = 0;
        showTownMap();
    }
}

void GamePlayManager::attachPopUp_Tutorial()
{
    arrayOfPopUp_Tutorials.attach();
}

void GamePlayManager::attachPopUp_TutorialForSprintMode()
{
    arrayOfPopUp_TutorialForSprintModes.attach();
}

void GamePlayManager::attachPopUp_QuestManager()
{
    arrayOfPopUp_QuestManagers.reuseInFront().reinitQuestManager();
}

// Runs also as the callback of arrayOfPopUp_Tutorials. It opens the quests once per run, and only
// with no tutorial left and the floor panel on view; a call that comes too early changes nothing,
// so a later one can still succeed.
void GamePlayManager::attachTheFirstTimeQuestManagerIfTheCriteriaIsMet()
{
    if (runState().isFirstTimeQuestManagerHasBeenShown() || !arrayOfPopUp_Tutorials.empty() || !panel.isShown())
        return;
    // Set before saving, so that the save already knows the quests were shown.
    runState().setIsFirstTimeQuestManagerHasBeenShown();
    SaveLoadManager::getInstance().saveGame();
    attachPopUp_QuestManager();
}

} // namespace game
