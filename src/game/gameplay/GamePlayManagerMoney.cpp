// Every payment on the shop floor: request, question, warning, and only then the money and the goods.

#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PopUp_DefisitConfirmation.h"
#include "game/gameplay/PopUp_MoneyTransactionConfirmation.h"
#include "game/gameplay/gameplaycity/LoaderPleaseWaitProcess.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/StandBodyManager.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"

namespace game {

void GamePlayManager::listenToMoney()
{
    onCapture(EVENT_DO_MONEY_TRANSACTION, std::bind_front(&GamePlayManager::onDoMoneyTransaction, this));
    on(StandBodyManager::EVENT_SELL_STAND, std::bind_front(&GamePlayManager::onSellStandRequest, this));
    // The second half of a transaction: the popup sends the request back once it is approved, and
    // only this handler changes the balance.
    onCapture(PopUp_MoneyTransactionConfirmation::EVENT_TRANSACTION_APPROVED,
              std::bind_front(&GamePlayManager::onTransactionApproved, this));
}

void GamePlayManager::onDoMoneyTransaction(const MoneyTransaction& transaction)
{
    arrayOfPopUp_MoneyTransactionConfirmations.reuseInFront().reinitMoneyTransactionConfirmation(transaction);
}

void GamePlayManager::onSellStandRequest(const Stand& stand, Gold value, std::string_view message)
{
    // The answer comes after this call has returned, so the ids are copied instead of keeping a
    // reference to the stand, which may be gone by then.
    const auto onApprovedSellStand = [this, idEnviro = stand.getIdEnviro(),
                                      slot = stand.getIdStandPositionInItsEnviro()] {
        panel.closePopUp_StandManagement();
        panel.getEnviroPVK(idEnviro).removeStandOnPosition(slot);
    };
    onDoMoneyTransaction({.moneyValueOfApproval = value,
                          .functionOfApproval = onApprovedSellStand,
                          .optionalMessageToSay = std::string(message)});
}

void GamePlayManager::onTransactionApproved(const MoneyTransaction& transaction)
{
    // The amount is signed: -300 takes a balance of 1000 down to 700. It is booked before the
    // callback, which therefore sees the new balance.
    runState().addUserMoney(transaction.moneyValueOfApproval);
    panel.updateUserMoney_txt();
    transaction.functionOfApproval();
    if (PopUp_Tutorial* tutorial = arrayOfPopUp_Tutorials.get())
        tutorial->catchUpWithPlayer();
}

// With 500 gold and a wholesale total of 300, a cost of 200 leaves exactly enough and runs at
// once, while 201 asks first.
void GamePlayManager::checkTheSuffienceOfTheNextDay(Gold cost, const Callback& onApproved)
{
    if (runState().getUserMoney() - cost < GamePlayDataManager::getTotalWholesaleToday())
        arrayOfPopUp_DefisitConfirmations.reuseInFront().reinitDefisitConfirmation(cost, onApproved);
    else
        onApproved();
}

Gold GamePlayManager::getPaymentOfPurchaseUnderWay() const
{
    // officePayment counts only while the process waits. Once it is done, or with no process at
    // all, whatever amount is still stored there is ignored.
    return officeProcess && officeProcess->isWaiting() ? officePayment : 0;
}

} // namespace game
