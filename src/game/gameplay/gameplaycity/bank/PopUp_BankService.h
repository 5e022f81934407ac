#pragma once

#include "game/database/DatabaseBank.h"
#include "game/gameplay/gameplaycity/CounterWindow.h"

namespace game {

/// The bank's counter. Money moves as a transaction's wait begins; its end only brings the clerk's thanks.
class PopUp_BankService : public CounterWindow {
public:
    static constexpr int ID_BANK_SERVICE_SAVE_MONEY = 1;
    static constexpr int ID_BANK_SERVICE_WITHDRAW_MONEY = 2;
    static constexpr int ID_BANK_SERVICE_BORROW_MONEY = 3;
    static constexpr int ID_BANK_SERVICE_REPAY_MONEY = 4;

    PopUp_BankService();

    void reinitBankService();

private:
    static constexpr int noService = 0;

    void init() override;
    Clip& serviceButton(int idService) const { return child(numbered("service", idService, "Btn_mc")); }
    void onClickServiceBtn_mc(int idService);
    void showService(int idService) const;
    void showPanel(int idService) const;
    void updateTexts() const;

    Point placeOfServiceBtn_mc(int idService) const;
    void arrangeBorrowAndRepayBtn_mcs() const;
    void moveServiceBtn_mcs(bool toInitialPlace);

    void moveToSavings(Gold amount);
    void onBorrowMoneyRequested(int idPackage);
    void onRepayMoneyRequested();
    void doRepayMoney();
    void startWaiting(Callback onComplete = nullptr);
    void onProcessComplete();

    /// The service last chosen, or the greeting or the thanks: it is the id of the clerk's message.
    int idBankServiceChosenNow = DatabaseBankService::ID_MESSAGE_WELCOME;
    bool isServiceBtn_mcsOnInitialPlace = true;
};

} // namespace game
