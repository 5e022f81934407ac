#pragma once

#include "game/View.h"

namespace game {

/// Fades in, holds, fades out and removes itself.
class DeveloperSplashScreen : public View {
public:
    DeveloperSplashScreen() : View("splashscreen.DeveloperSplashScreen") {}

private:
    void init() override
    {
        setAlpha(0);
        tween({.alpha = 1, .time = 1.5s});
        tween({.alpha = 0, .time = 0.5s, .delay = 3s, .onComplete = [this] { remove(); }});
    }
};

} // namespace game
