/*
 * Shows the gain as grouped digits with a plus sign, drops the tag and the number together by 50,
 * and then removes itself.
 */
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
        // The sign is only for show, so it must not catch presses.
        setTakesPointer(false);
    }

private:
    void init() override
    {
        arrayOfVoskStarsEffects.attach();
        drop("tag_mc", nullptr);
        // Both drops last the same second, so one callback, on the number, is enough to end the
        // sign.
        drop("moneyAddition_txt", [this] { remove(); });
    }

    void drop(std::string_view name, Callback onComplete) const
    {
        auto& part = child<DisplayObject>(name);
        part.tween({.y = part.y() + 50, .time = 1s, .ease = Ease::outCirc, .onComplete = std::move(onComplete)});
    }

    OwnerList<VoskStarsEffect> arrayOfVoskStarsEffects{*this};
};

} // namespace game
