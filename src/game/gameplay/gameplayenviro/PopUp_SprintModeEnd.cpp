/*
 * Adds up the total income and expenses of the environments and shows them with the resulting
 * profit when a sprint ends. The sums come from the running totals, not from today's figures, so
 * the last day counts only once it has been added to those.
 */
#include "game/gameplay/gameplayenviro/PopUp_SprintModeEnd.h"

#include "game/StringOperation.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

namespace game {

PopUp_SprintModeEnd::PopUp_SprintModeEnd()
    : Popup("gameplay.gameplayenviro.PopUp_SprintModeEnd", {Axis::y, runtime::stageHeight, 1s, Ease::outElastic}, {})
{
}

void PopUp_SprintModeEnd::init()
{
    child("yes_btn").setButtonMode(true);
    onClick("no_btn", [this] {
        // The event goes out while the popup is still in place; remove then takes it away with no
        // slide, as the constructor gives no closing movement.
        raise(EVENT_BACK_TO_PLAY_STORY);
        remove();
    });
}

void PopUp_SprintModeEnd::reinitSprintModeEnd()
{
    attachUsingTween();
    const auto& enviros = GamePlayEnviroPanel::getInstance().getEnviroPVKs();
    const Gold income = enviros.sum(&EnviroPVK::getTotalIncome);
    const Gold expenses = enviros.sum(&EnviroPVK::getTotalExpenses);
    const Gold profit = income - expenses;
    // A loss gets the day report's worried look rather than the cheering.
    gotoFrame(profit >= 0 ? 1 : 2);
    setText("income_txt", StringOperation::getGoldText(income));
    setText("expenses_txt", StringOperation::getGoldText(expenses));
    setText("profit_txt", StringOperation::getGoldText(profit));
}

} // namespace game
