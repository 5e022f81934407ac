/*
 * Puts a money request to the player and sends it on as EVENT_TRANSACTION_APPROVED once it is
 * accepted. The request is stored first and checked against the balance, then refused, approved
 * unasked or turned into a question. A yes passes through the manager's check of the next day
 * before the approval is sent.
 */
#include "game/gameplay/PopUp_MoneyTransactionConfirmation.h"

#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"

namespace game {

PopUp_MoneyTransactionConfirmation::PopUp_MoneyTransactionConfirmation()
    : Popup("gameplay.PopUp_MoneyTransactionConfirmation", {Axis::y, runtime::stageHeight, 0.4s},
            {Axis::y, runtime::stageHeight, 0.25s})
{
}

void PopUp_MoneyTransactionConfirmation::init()
{
    onClickWithDrip("yes_btn", [this] { onClickYes(); });
    onClickWithDrip("no_btn", [this] { close(); });
    onClick("ok_btn", [this] { close(); });
}

void PopUp_MoneyTransactionConfirmation::reinitMoneyTransactionConfirmation(const MoneyTransaction& transaction)
{
    // A copy, since the answer may come after the caller's object is gone. Replacing the pointer
    // also expires any approval still pending for the former request.
    request = std::make_shared<MoneyTransaction>(transaction);
    if (!isAffordable()) {
        ask("HI,.. UNFORTUNATELY YOUR BALANCE IS INSUFFICIENT TO CONTINUE THIS TRANSACTION!\n"
            "YOU COULD SELL YOUR EXISTING ASSETS TO GET MONEY.",
            false);
    } else if (transaction.onlyNeedTheInsufficientWarning) {
        // No question is needed, so the popup is hidden and the approval is sent at once.
        setVisible(false);
        functionOfApprovedTransaction();
    } else if (transaction.optionalMessageToSay.empty()) {
        ask("\nARE YOU SURE YOU WANT TO CONTINUE THIS TRANSACTION FOR\n" +
                std::to_string(std::abs(transaction.moneyValueOfApproval)) + " GOLD?",
            true);
    } else {
        ask(transaction.optionalMessageToSay, true);
    }
}

bool PopUp_MoneyTransactionConfirmation::isAffordable() const
{
    const Gold amount = request->moneyValueOfApproval;
    // Income always passes. A payment may use up the whole balance: 300 gold covers -300 but not
    // -301.
    return amount > 0 || runState().getUserMoney() >= -amount;
}

void PopUp_MoneyTransactionConfirmation::ask(std::string_view message, bool offersChoice)
{
    attachUsingTween();
    child("guide_mc").gotoFrame(offersChoice ? 1 : 2);
    setText("message_txt", message);
    setChildVisible("yes_btn", offersChoice);
    setChildVisible("no_btn", offersChoice);
    setChildVisible("ok_btn", !offersChoice);
}

void PopUp_MoneyTransactionConfirmation::onClickYes()
{
    // Tested again, because the balance may have changed while the question stood open.
    if (!isAffordable())
        return;
    // The deficit warning may call this much later. If the request has been closed or replaced
    // meanwhile, the weak pointer has expired and nothing is approved.
    const auto approve = [this, asked = std::weak_ptr(request)] {
        if (!asked.expired())
            functionOfApprovedTransaction();
    };
    // The check expects a cost, so the sign is turned: a value of -300 becomes a cost of 300.
    GamePlayManager::getInstance().checkTheSuffienceOfTheNextDay(-request->moneyValueOfApproval, approve);
}

void PopUp_MoneyTransactionConfirmation::functionOfApprovedTransaction()
{
    // Copied because close() drops the request. Closing comes before sending, so that a new
    // request raised by the approved function is not closed along with this one.
    const MoneyTransaction approved = *request;
    close();
    send(EVENT_TRANSACTION_APPROVED, approved);
}

void PopUp_MoneyTransactionConfirmation::close()
{
    request.reset();
    removeUsingTween();
}

} // namespace game
