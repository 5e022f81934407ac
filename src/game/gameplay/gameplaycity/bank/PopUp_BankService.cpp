/*
 * Carries out the bank's four services in one window. A service button brings up its panel, the
 * panel sends a request, and the window moves the money and starts the wait; loans and repayments
 * are confirmed first. When the wait ends, its event brings back the thanks, the new balances and
 * the buttons' first arrangement. Money moves before the wait begins, so closing the window during
 * it loses nothing.
 */
#include "game/gameplay/gameplaycity/bank/PopUp_BankService.h"

#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/Officer.h"
#include "game/gameplay/gameplaycity/bank/AmountPanel.h"
#include "game/gameplay/gameplaycity/bank/BorrowMoneyManager.h"
#include "game/gameplay/gameplaycity/bank/RepayMoneyManager.h"
#include "game/gameplay/quest/QuestManager.h"

#include <utility>

namespace game {

using StringOperation::getSplitNumberStringBy3;

namespace {

// Must follow the order of the service ids, by which rowOf picks a panel.
constexpr std::array<std::string_view, 4> panels{"saveMoneyManager_mc", "withdrawMoneyManager_mc",
                                                 "borrowMoneyManager_mc", "repayMoneyManager_mc"};
constexpr std::array debtServices{PopUp_BankService::ID_BANK_SERVICE_BORROW_MONEY,
                                  PopUp_BankService::ID_BANK_SERVICE_REPAY_MONEY};

// Panels and loan buttons not in use are parked at this height instead of being made invisible.
constexpr double belowTheStage = 700;
/// How far the borrow and repay buttons step aside to make room for a panel.
constexpr Point aside{-256.95, -23};

} // namespace

// The wait belongs to GamePlayManager, so it outlives this window.
PopUp_BankService::PopUp_BankService()
    : CounterWindow("gameplay.gameplaycity.bank.PopUp_BankService", {Axis::x, -floorWidth, 0.5s, Ease::outElastic},
                    {Axis::x, floorWidth, 0.3s}, GamePlayManager::getInstance().bankProcess)
{
}

void PopUp_BankService::init()
{
    child<Officer>("officer_mc").setProperties(Officer::ID_HEAD_BANK, "Bank Customer Service");
    for (int service = ID_BANK_SERVICE_SAVE_MONEY; service <= ID_BANK_SERVICE_REPAY_MONEY; ++service)
        onClickWithDrip(serviceButton(service), [this, service] { onClickServiceBtn_mc(service); });
    onClickWithDrip("close_btn", [this] { removeUsingTween(); });

    on(SaveMoneyManager::EVENT_SAVE_MONEY, [this](Gold amount) { moveToSavings(amount); });
    // A withdrawal is a negative saving, so one method serves both.
    on(WithdrawMoneyManager::EVENT_WITHDRAW_MONEY, [this](Gold amount) { moveToSavings(-amount); });
    on(BorrowMoneyManager::EVENT_BORROW_MONEY, [this](int idPackage) { onBorrowMoneyRequested(idPackage); });
    on(RepayMoneyManager::EVENT_REPAY_MONEY, [this] { onRepayMoneyRequested(); });
    on(LoaderPleaseWaitProcess::EVENT_PROCESS_COMPLETE, [this] { onProcessComplete(); });
}

void PopUp_BankService::reinitBankService()
{
    // Comes first so that a wait still running is on show again; the calls after it bring the
    // buttons, figures and panels up to date with the game.
    openCounter();
    arrangeBorrowAndRepayBtn_mcs();
    setText("companyAssetsValue_txt", getSplitNumberStringBy3(GamePlayDataManager::getCompanyAssetsValue()));
    updateTexts();
    showService(noService);
}

void PopUp_BankService::updateTexts() const
{
    setText("message_txt", DatabaseBankService::getServiceMessage(idBankServiceChosenNow));
    setText("userMoney_txt", getSplitNumberStringBy3(runState().getUserMoney()));
    setText("savedMoney_txt", getSplitNumberStringBy3(runState().getSavedMoney()));
}

void PopUp_BankService::onClickServiceBtn_mc(int idService)
{
    // Ignores a button still sliding to its place, and all services while a transaction is being
    // waited for.
    if (serviceButton(idService).isTweening() || isWaiting())
        return;
    idBankServiceChosenNow = idService;
    setText("message_txt", DatabaseBankService::getServiceMessage(idService));
    showService(idService);
    // The panel may have been parked since balances last changed, so its limits are worked out
    // again as it appears.
    child<BankPanel>(rowOf(panels, idService)).refresh();
    moveServiceBtn_mcs(false);
}

void PopUp_BankService::showService(int idService) const
{
    for (int service = ID_BANK_SERVICE_SAVE_MONEY; service <= ID_BANK_SERVICE_REPAY_MONEY; ++service)
        serviceButton(service).gotoFrame(service == idService ? 2 : 1);
    showPanel(idService);
}

void PopUp_BankService::showPanel(int idService) const
{
    for (int service = ID_BANK_SERVICE_SAVE_MONEY; service <= ID_BANK_SERVICE_REPAY_MONEY; ++service) {
        Clip& panel = child(rowOf(panels, service));
        panel.setY(service == idService ? panel.home().y : belowTheStage);
    }
}

// Borrowing and repaying share one place, and only the one that applies is on the stage.
Point PopUp_BankService::placeOfServiceBtn_mc(int idService) const
{
    const Point home = serviceButton(idService).home();
    const Point shift = isServiceBtn_mcsOnInitialPlace ? Point{} : aside;
    // True when the debt and the service match. With a debt, repaying applies and borrowing goes
    // to 700; without one it is the other way round. Stepping aside takes 256.95 from x and 23
    // from y.
    const bool applies = runState().isUserHasDebt() == (idService == ID_BANK_SERVICE_REPAY_MONEY);
    return {home.x + shift.x, applies ? home.y + shift.y : belowTheStage};
}

void PopUp_BankService::arrangeBorrowAndRepayBtn_mcs() const
{
    // The waiting corner lies where the loan buttons step aside to, and would peek out from under them.
    setChildVisible("waitingCorner_mc", isServiceBtn_mcsOnInitialPlace);
    // Only the height is set, at once and without a slide; x is left to moveServiceBtn_mcs.
    for (const int service : debtServices)
        serviceButton(service).setY(placeOfServiceBtn_mc(service).y);
}

void PopUp_BankService::moveServiceBtn_mcs(bool toInitialPlace)
{
    // The flag has to change before the places are worked out, as placeOfServiceBtn_mc reads it. A
    // call for the arrangement already in force does nothing, so choosing a second service does
    // not replay the fade.
    if (std::exchange(isServiceBtn_mcsOnInitialPlace, toInitialPlace) == toInitialPlace)
        return;
    setChildVisible("waitingCorner_mc", toInitialPlace);
    for (const int service : debtServices) {
        Clip& button = serviceButton(service);
        if (!toInitialPlace)
            button.setAlpha(0);
        const Point place = placeOfServiceBtn_mc(service);
        button.tween({.x = place.x, .y = place.y, .alpha = 1, .time = 0.5s, .ease = Ease::outCirc});
    }
}

void PopUp_BankService::moveToSavings(Gold amount)
{
    // The two changes cancel out: an amount of -200 adds 200 to the money in hand and takes 200
    // from savings. The panel has already limited it to what both sides can bear.
    runState().addUserMoney(-amount);
    runState().addSavedMoney(amount);
    startWaiting();
}

void PopUp_BankService::onBorrowMoneyRequested(int idPackage)
{
    const auto onApprovedBorrowMoney = [this, idPackage] {
        // Takings may have filled the money while the player made up their mind: a loan it cannot take is not made.
        if (DatabaseBankLendService::getLendAmount(idPackage) > runState().getRoomForUserMoney()) {
            // The question stays up after yes, so a refusal has to take it away before the panel
            // returns.
            removeAllPopUp_BankTransactionConfirmations();
            showPanel(ID_BANK_SERVICE_BORROW_MONEY);
            child<BankPanel>(rowOf(panels, ID_BANK_SERVICE_BORROW_MONEY)).refresh();
            return;
        }
        runState().setIdPackageOfUserDebt(idPackage);
        runState().addUserMoney(DatabaseBankLendService::getLendAmount(idPackage));
        // The quest advances only when the wait is over. The callback captures nothing, because
        // the window may be gone by then.
        startWaiting(
            [] { QuestManager::getInstance().updateStatus(DatabaseQuest::ID_QUEST_TAKE_A_LOAN_MONEY_FROM_THE_BANK); });
    };
    showPanel(noService);
    // After no, the question hides itself and the panel comes back.
    attachPopUp_BankTransactionConfirmation(onApprovedBorrowMoney, [this] { showPanel(ID_BANK_SERVICE_BORROW_MONEY); });
}

void PopUp_BankService::onRepayMoneyRequested()
{
    const auto onApprovedRepayMoney = [this] {
        // Yes is not the last word: the player may still be warned about the next day, and
        // doRepayMoney runs only if that check lets it through.
        checkTheNextDay(RepayMoneyManager::getSumOwed(), [this] { doRepayMoney(); });
    };
    showPanel(noService);
    attachPopUp_BankTransactionConfirmation(onApprovedRepayMoney, [this] { showPanel(ID_BANK_SERVICE_REPAY_MONEY); });
}

void PopUp_BankService::doRepayMoney()
{
    // The whole sum is paid at once, and it is read while the debt is still on record.
    runState().addUserMoney(-RepayMoneyManager::getSumOwed());
    runState().setIdPackageOfUserDebt(0);
    startWaiting();
}

void PopUp_BankService::startWaiting(Callback onComplete)
{
    setText("message_txt", "PLEASE WAIT, SIR...");
    // With every panel parked, no second request can be sent during the wait.
    showPanel(noService);
    attachLoaderPleaseWaitProcess(std::move(onComplete));
}

void PopUp_BankService::onProcessComplete()
{
    // Set before updateTexts, which picks the message by it.
    idBankServiceChosenNow = DatabaseBankService::ID_MESSAGE_THANK_YOU;
    updateTexts();
    showService(noService);
    // A loan or repayment has changed which button applies. Swapping their heights while they
    // still stand aside lets the right one slide home from there; otherwise it would rise from
    // below the stage.
    arrangeBorrowAndRepayBtn_mcs();
    moveServiceBtn_mcs(true);
}

} // namespace game
