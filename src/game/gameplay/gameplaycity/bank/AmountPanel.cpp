/*
 * Lets the player set an amount with held or clicked steppers and sends it as a request. Every
 * change passes through setAmount, which keeps the amount within a maximum that the saving and
 * withdrawing panels each work out from the current balances. Release stops both timers and puts
 * the step back to 1.
 */
#include "game/gameplay/gameplaycity/bank/AmountPanel.h"

#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"

#include <algorithm>

namespace game {

void AmountPanel::init()
{
    activateStepper(names.plus, 1);
    activateStepper(names.minus, -1);
    onRelease([this] {
        repeat.stop();
        growth.stop();
        amountStep = AMOUNT_STEP_INITIAL;
    });
    onClick(names.action, [this] { onClickAction(); });
}

// A held button repeats after 0.4 seconds, ten times a second, while the step grows tenfold every
// two seconds until it reaches the maximum. With a maximum of 250 the step goes 1, 10, 100, 1000
// and stops there; setAmount cuts off the excess.
void AmountPanel::activateStepper(std::string_view button, int direction)
{
    const auto step = [this, direction] { setAmount(amount.value() + direction * amountStep); };
    onClick(button, step);
    onPress(child(button), [this, step] {
        SoundManager::getInstance().play_sFX_Drip();
        repeat.start(0.4s, 0.1s, step);
        growth.start(2s, 2s, [this] {
            if (amountStep < getMaximum())
                amountStep *= 10;
        });
    });
}

void AmountPanel::setAmount(Gold wanted)
{
    // With a maximum of 250, 240 plus a step of 100 gives 250. Zero is applied last, so even a
    // negative maximum gives 0.
    amount.setValue(std::max<Gold>(0, std::min(wanted, getMaximum())));
    setText(names.text, StringOperation::getSplitNumberStringBy3(amount.value()));
    setChildVisible(names.action, amount.value() > 0);
}

void AmountPanel::onClickAction()
{
    refresh(); // an upgrade ordered a moment ago may have been paid for since
    if (amount.value() > 0)
        send(request, amount.value());
    setAmount(0);
}

SaveMoneyManager::SaveMoneyManager()
    : AmountPanel({"increaseSaveAmount_btn", "decreaseSaveAmount_btn", "saveAmount_txt", "saveMoney_btn"},
                  EVENT_SAVE_MONEY)
{
}

Gold SaveMoneyManager::getMaximum() const
{
    // With 900 in hand and room for 300 in savings, 300 can be saved.
    return std::min(runState().getUserMoney(), runState().getRoomForSavedMoney());
}

WithdrawMoneyManager::WithdrawMoneyManager()
    : AmountPanel(
          {"increaseWithdrawAmount_btn", "decreaseWithdrawAmount_btn", "amountToWithdraw_txt", "withdrawMoney_btn"},
          EVENT_WITHDRAW_MONEY)
{
}

Gold WithdrawMoneyManager::getMaximum() const
{
    return std::min(runState().getSavedMoney(), runState().getRoomForUserMoney());
}

void WithdrawMoneyManager::refresh()
{
    AmountPanel::refresh();
    setText("userSavedMoney_txt", StringOperation::getSplitNumberStringBy3(runState().getSavedMoney()));
}

} // namespace game
