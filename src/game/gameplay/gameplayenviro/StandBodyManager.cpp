/*
 * Lets the player try out colours and pay for them, or ask to sell the stand. activate binds the
 * stand and copies its look into the picker, and must come before the buttons are used. The cost
 * is then worked out from the difference between picker and stand. The buttons only send events:
 * the repaint runs from the callback that goes with the money transaction.
 */
#include "game/gameplay/gameplayenviro/StandBodyManager.h"

#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/MoneyTransaction.h"

namespace game {

void StandBodyManager::init()
{
    child("goodsStandDummy_mc").setChildVisible("locker_mc", false);
    picker.activate([this] { updateAppearance(); });
    onClickWithDrip("paint_btn", [this] {
        // The cost is sent as a negative amount, so painting both parts gives -100.
        send(EVENT_DO_MONEY_TRANSACTION, {.moneyValueOfApproval = -getPaintingCost(),
                                          .functionOfApproval = whileOnStage([this] { updateColourOfStand(); })});
    });
    onClick("sell_btn", [this] {
        send(EVENT_SELL_STAND, *standReference, standReference->getCurrentStandValue(),
             "THIS TRANSACTION COULDN'T BE CANCELED!\nARE YOU SURE YOU WANT TO PROCEED?");
    });
}

void StandBodyManager::activate(Stand& stand)
{
    standReference.bind(stand);
    picker.chosen = stand.getLook();
    setText("currentStandValue_txt", StringOperation::getSplitNumberStringBy3(stand.getCurrentStandValue()));
    // A stand is sold only in the morning, when no takings come in, so what fits now still fits at the yes.
    setChildVisible("sell_btn", stand.getCurrentStandValue() <= runState().getRoomForUserMoney());
    updateAppearance();
}

// One changed part costs 50 and both cost 100. Picking the present colours again brings it back to
// 0, which hides the paint button.
Gold StandBodyManager::getPaintingCost() const
{
    constexpr Gold perPart = 50;
    const StandLook now = standReference->getLook();
    return (picker.chosen.idColourUpper != now.idColourUpper ? perPart : 0) +
           (picker.chosen.idColourLower != now.idColourLower ? perPart : 0);
}

void StandBodyManager::updateAppearance() const
{
    picker.updateAppearance();
    setText("costPaint_txt", "COST : " + StringOperation::getGoldText(getPaintingCost()));
    setChildVisible("paint_btn", getPaintingCost() > 0 && picker.areColoursFree());
}

void StandBodyManager::updateColourOfStand()
{
    standReference->updateColour(picker.chosen.idColourUpper, picker.chosen.idColourLower);
    // The stand now matches the picker, so the cost drops to 0 and the paint button goes.
    updateAppearance();
    raise(EVENT_STAND_PAINTED);
}

} // namespace game
