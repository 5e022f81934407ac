#pragma once

#include "game/View.h"

namespace game {

/// The spinning coin that rises over a customer who has paid.
class FlyingCoin : public View {
public:
    explicit FlyingCoin(Point start) : View("gameplay.gameplayenviro.FlyingCoin") { setPosition(start); }

private:
    void init() override
    {
        setTakesPointer(false);
        tween({.y = y() - 75, .alpha = 0.5, .time = 1s, .onComplete = [this] { remove(); }});
    }
};

} // namespace game
