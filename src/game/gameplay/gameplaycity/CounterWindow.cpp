/*
 * Runs the steps that the counters share: question, check of the next day, wait. The wait is held
 * through a reference to a pointer owned outside the window, so a window opened later can pick it
 * up.
 */
#include "game/gameplay/gameplaycity/CounterWindow.h"

#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"

namespace game {

void CounterWindow::openCounter()
{
    attachUsingTween();
    arrayOfPopUp_BankTransactionConfirmations.removeAll();
    // A wait begun earlier is put on show again, with its remaining time.
    if (isWaiting())
        addChild(process);
}

void CounterWindow::attachPopUp_BankTransactionConfirmation(const Callback& onApproved, const Callback& onCanceled)
{
    arrayOfPopUp_BankTransactionConfirmations.reuseInFront().reinitBankTransactionConfirmation(onApproved, onCanceled);
}

void CounterWindow::checkTheNextDay(Gold cost, Callback proceed)
{
    // Tested when the answer comes, not when the question is put: with a cost of 500 and money
    // since fallen to 450, nothing runs.
    const auto stillPossible = [this, cost, run = std::move(proceed)] {
        if (!isWaiting() && runState().getUserMoney() >= cost)
            run();
    };
    GamePlayManager::getInstance().checkTheSuffienceOfTheNextDay(cost, whileOnStage(stillPossible));
}

void CounterWindow::attachLoaderPleaseWaitProcess(Callback onComplete)
{
    removeAllPopUp_BankTransactionConfirmations();
    process = std::make_shared<LoaderPleaseWaitProcess>(std::move(onComplete));
    addChild(process);
}

} // namespace game
