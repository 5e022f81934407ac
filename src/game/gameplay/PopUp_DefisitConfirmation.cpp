/*
 * Shows what a payment would leave for the next day, and runs the stored callback only if the
 * player agrees.
 */
#include "game/gameplay/PopUp_DefisitConfirmation.h"

#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"

#include <utility>

namespace game {

PopUp_DefisitConfirmation::PopUp_DefisitConfirmation()
    : Popup("gameplay.PopUp_DefisitConfirmation", {Axis::y, runtime::stageHeight, 1s, Ease::outElastic},
            {Axis::y, runtime::stageHeight, 0.5s})
{
}

void PopUp_DefisitConfirmation::init()
{
    onClick("yes_btn", [this] {
        removeUsingTween();
        std::exchange(functionOfApproval, nullptr)();
    });
    onClick("no_btn", [this] { removeUsingTween(); });
}

// A callback still waiting from an earlier warning is replaced, and so never runs.
void PopUp_DefisitConfirmation::reinitDefisitConfirmation(Gold itemPrice, Callback onApproved)
{
    functionOfApproval = std::move(onApproved);
    attachUsingTween();

    const auto line = [](Gold amount) { return ": " + StringOperation::getGoldText(std::abs(amount)); };
    const Gold money = runState().getUserMoney();
    // The same total that checkTheSuffienceOfTheNextDay() tests against, so the figures explain
    // the warning.
    const Gold nextDay = GamePlayDataManager::getTotalWholesaleToday();
    setText("details_txt", line(itemPrice) + '\n' + line(money) + '\n' + line(nextDay));
    // Shown without its sign: 500 gold less a price of 300 and a next day of 250 is -50, and reads
    // as 50.
    setText("deficit_txt", line(money - itemPrice - nextDay));
}

} // namespace game
