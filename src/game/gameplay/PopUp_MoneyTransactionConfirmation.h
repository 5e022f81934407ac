#pragma once

#include "game/Popup.h"
#include "game/gameplay/MoneyTransaction.h"

namespace game {

/// Asks before money moves, or says that there is too little. It moves none itself.
class PopUp_MoneyTransactionConfirmation : public Popup {
public:
    static constexpr ZBEventType<const MoneyTransaction&> EVENT_TRANSACTION_APPROVED{"EVENT_TRANSACTION_APPROVED"};

    PopUp_MoneyTransactionConfirmation();

    /// Any request still unanswered is forgotten.
    void reinitMoneyTransactionConfirmation(const MoneyTransaction& transaction);

private:
    void init() override;
    bool isAffordable() const;
    void ask(std::string_view message, bool offersChoice);
    void onClickYes();
    void functionOfApprovedTransaction();
    void close();

    /// Held until it is answered. Whatever may approve it later holds it weakly, and so cannot approve it twice.
    std::shared_ptr<const MoneyTransaction> request;
};

} // namespace game
