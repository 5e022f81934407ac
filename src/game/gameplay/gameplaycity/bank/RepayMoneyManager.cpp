/*
 * Draws the debt with its sum and, when the player can pay it, turns a click on it into an event.
 * No money moves here.
 */
#include "game/gameplay/gameplaycity/bank/RepayMoneyManager.h"

#include "game/StringOperation.h"
#include "game/database/DatabaseBank.h"
#include "game/gameplay/GamePlayDataManager.h"

namespace game {

Gold RepayMoneyManager::getSumOwed()
{
    return DatabaseBankLendService::getLendAmount(runState().getIdPackageOfUserDebt());
}

void RepayMoneyManager::refresh()
{
    // Asked again at the click, because the player's money may have changed since the panel was
    // drawn.
    const auto isPayable = [] { return runState().getUserMoney() >= getSumOwed(); };
    Clip& debt = child("bankLendService_mc");
    debt.gotoFrame(isPayable() ? 1 : 2);
    debt.setText("moneyAmount_txt", StringOperation::getSplitNumberStringBy3(getSumOwed()));
    onClick(debt, [this, isPayable] {
        if (isPayable())
            raise(EVENT_REPAY_MONEY);
    });
    debt.setButtonMode(isPayable());
}

} // namespace game
