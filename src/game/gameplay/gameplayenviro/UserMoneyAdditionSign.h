#pragma once

#include "game/StringOperation.h"
#include "game/animationeffects/VoskStarsEffect.h"

namespace game {

/// The "+20" that drops from the money at every sale, in a burst of stars.
class UserMoneyAdditionSign : public View {
public:
    explicit UserMoneyAdditionSign(Gold moneyAddition) : View("gameplay.gameplayenviro.UserMoneyAdditionSign")
    {
        setText("moneyAddition_txt", '+' + StringOperation::getSplitNumberStringBy3(moneyAddition));
        setTakesPointer(false);
    }

private:
    void init() override
    {
        arrayOfVoskStarsEffects.attach();
        auto& amount = child<DisplayObject>("moneyAddition_txt");
        amount.tween({.y = amount.y() + 50, .time = 1s, .ease = Ease::outCirc, .onComplete = [this] { remove(); }});
    }

    OwnerList<VoskStarsEffect> arrayOfVoskStarsEffects{*this};
};

} // namespace game
