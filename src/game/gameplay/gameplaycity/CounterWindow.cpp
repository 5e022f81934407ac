#include "game/gameplay/gameplaycity/CounterWindow.h"

#include "game/gameplay/GamePlayManager.h"

namespace game {

void CounterWindow::openCounter()
{
    attachUsingTween();
    arrayOfPopUp_BankTransactionConfirmations.removeAll();
    if (isWaiting())
        addChild(process);
}

void CounterWindow::attachPopUp_BankTransactionConfirmation(const Callback& onApproved, const Callback& onCanceled)
{
    arrayOfPopUp_BankTransactionConfirmations.reuseInFront().reinitBankTransactionConfirmation(onApproved, onCanceled);
}

void CounterWindow::checkTheNextDay(Gold cost, Callback proceed)
{
    auto& question = *arrayOfPopUp_BankTransactionConfirmations.get();
    GamePlayManager::getInstance().checkTheSuffienceOfTheNextDay(cost, question.whileOnStage(std::move(proceed)));
}

void CounterWindow::attachLoaderPleaseWaitProcess(Callback onComplete)
{
    arrayOfPopUp_BankTransactionConfirmations.removeAll();
    process = std::make_shared<LoaderPleaseWaitProcess>(std::move(onComplete));
    addChild(process);
}

} // namespace game
