/*
 * Switches the quest book between its two pages and slides it in and out. Each opening chooses the
 * starting tab by game mode and refreshes both pages, so a later tab press only has to change what
 * is visible.
 */
#include "game/gameplay/quest/PopUp_QuestManager.h"

#include "game/GlobalVariableManager.h"
#include "game/gameplay/gameplayenviro/CompanyStatusManager.h"
#include "game/gameplay/quest/QuestManagerUI.h"

namespace game {

PopUp_QuestManager::PopUp_QuestManager()
    : Popup("gameplay.quest.PopUp_QuestManager", {Axis::y, runtime::stageHeight, 0.4s},
            {Axis::y, runtime::stageHeight, 0.25s})
{
}

void PopUp_QuestManager::init()
{
    onClickWithDrip("questStatusBtn_mc", [this] { showSubModul(ID_SUB_MODUL_QUEST_STATUS_MANAGER); });
    onClickWithDrip("companyStatusBtn_mc", [this] { showSubModul(ID_SUB_MODUL_COMPANY_STATUS_MANAGER); });
    onClickWithDrip("ok_btn", [this] { removeUsingTween(); });
}

void PopUp_QuestManager::reinitQuestManager()
{
    attachUsingTween();
    const bool hasQuests = !GlobalVariableManager::getInstance().isSprintMode();
    setChildVisible("questStatusBtn_mc", hasQuests);
    // A sprint hides the quest tab's button, so it must also start on the company page.
    showSubModul(hasQuests ? ID_SUB_MODUL_QUEST_STATUS_MANAGER : ID_SUB_MODUL_COMPANY_STATUS_MANAGER);
    child<QuestManagerUI>("questStatusManager_mc").reinit();
    child<CompanyStatusManager>("companyStatusManager_mc").reinitCompanyStatusManager();
}

void PopUp_QuestManager::showSubModul(int idSubModul) const
{
    // An id other than the quest one shows the company page.
    const bool isQuests = idSubModul == ID_SUB_MODUL_QUEST_STATUS_MANAGER;
    setChildVisible("questStatusManager_mc", isQuests);
    setChildVisible("companyStatusManager_mc", !isQuests);
    // The open tab's button stands on frame 1, the other on frame 2.
    child("questStatusBtn_mc").gotoFrame(isQuests ? 1 : 2);
    child("companyStatusBtn_mc").gotoFrame(isQuests ? 2 : 1);
}

} // namespace game
