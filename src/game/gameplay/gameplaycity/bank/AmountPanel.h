/*
 * Declares the stepper panel and its two uses, saving and withdrawing. The base class holds the
 * amount and its timing; a subclass supplies the child names, the event to send and the maximum.
 */
#pragma once

#include "game/Repeater.h"
#include "game/gameplay/gameplaycity/bank/BankPanel.h"

namespace game {

/// An amount between 0 and some maximum, set with steppers that go faster the longer they are held.
class AmountPanel : public BankPanel {
public:
    // Setting the amount to itself brings it down if the maximum has shrunk meanwhile.
    void refresh() override { setAmount(amount.value()); }

protected:
    // These are views, so the text behind them must outlive the panel, as literals do.
    struct Names {
        std::string_view plus, minus, text, action;
    };

    AmountPanel(Names childNames, ZBEventType<Gold> actionEvent) : names(childNames), request(actionEvent) {}

    // Asked afresh at each change and never stored, so it must reflect the balances of the moment.
    virtual Gold getMaximum() const = 0;

private:
    static constexpr Gold AMOUNT_STEP_INITIAL = 1;

    void init() override;
    void activateStepper(std::string_view button, int direction);
    void setAmount(Gold wanted);
    void onClickAction();

    Names names;
    ZBEventType<Gold> request;
    MaskedNumber<Gold> amount;
    Gold amountStep = AMOUNT_STEP_INITIAL;
    Repeater repeat{*this};
    Repeater growth{*this};
};

class SaveMoneyManager : public AmountPanel {
public:
    static constexpr ZBEventType<Gold> EVENT_SAVE_MONEY{"EVENT_SAVE_MONEY"};

    SaveMoneyManager();

private:
    Gold getMaximum() const override;
};

class WithdrawMoneyManager : public AmountPanel {
public:
    static constexpr ZBEventType<Gold> EVENT_WITHDRAW_MONEY{"EVENT_WITHDRAW_MONEY"};

    WithdrawMoneyManager();
    void refresh() override;

private:
    Gold getMaximum() const override;
};

} // namespace game
