/*
 * Lists what each environment will cost today and asks the player to approve it. Both text fields
 * and the numbered notTrading marks follow the order of the environments, so a name, its cost and
 * its mark share a row. Approval is only announced by an event; nothing is paid here.
 */
#include "game/gameplay/gameplayenviro/PopUp_TodayStartConfirmation.h"

#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

namespace game {

PopUp_TodayStartConfirmation::PopUp_TodayStartConfirmation()
    : Popup("gameplay.gameplayenviro.PopUp_TodayStartConfirmation",
            {Axis::y, runtime::stageHeight, 0.7s, Ease::outElastic}, {Axis::y, runtime::stageHeight, 0.3s})
{
}

void PopUp_TodayStartConfirmation::init()
{
    onClick("yes_btn", [this] {
        // Either answer slides the popup away, but only this one raises the event that lets the
        // day go on.
        removeUsingTween();
        raise(EVENT_TODAY_PROPOSAL_IS_APPROVED);
    });
    onClick("no_btn", [this] { removeUsingTween(); });
}

void PopUp_TodayStartConfirmation::reinitTodayStartConfirmation()
{
    attachUsingTween();
    const auto& enviros = GamePlayEnviroPanel::getInstance().getEnviroPVKs();
    setText("details1_txt", enviros.sum(&EnviroPVK::getLineOfStands));
    setText("details2_txt", enviros.sum([](const EnviroPVK& enviro) {
        return ": G  " + StringOperation::getSplitNumberStringBy3(enviro.getDailyCost()) + '\n';
    }));
    setText("total_txt", "G " + std::to_string(GamePlayDataManager::getTotalWholesaleToday()));
    // A place without a stand has nothing to pay for: its row says so rather than show a zero.
    int place = 0;
    // place is raised before the name is built, so the first environment gets notTrading1_mc. The
    // mark is also hidden again once a stand has been bought there.
    for (const auto& enviro : enviros)
        setChildVisible(numbered("notTrading", ++place, "_mc"), enviro->getNumberOfStand() == 0);
}

} // namespace game
