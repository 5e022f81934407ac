#pragma once

#include "game/View.h"
#include "runtime/Singleton.h"

namespace game {

/// Waits on the first frame of the main timeline until the game is loaded.
class Preloader : public View, public runtime::Singleton<Preloader> {
public:
    static constexpr EventType EVENT_PRELOADER_PLAY_BUTTON_CLICKED{"EVENT_PRELOADER_PLAY_BUTTON_CLICKED"};
    static constexpr double PERCENTAGE_TOLERANCE = 99.5;

    void startLoading();

private:
    bool hasBeenLoadedBefore = false;
};

/// Stands on the frame after loading, and says so when it is reached.
class PreloaderCatcher : public View {
public:
    static constexpr EventType EVENT_THIS_GAME_IS_LOADED_PERFECTLY{"EVENT_THIS_GAME_IS_LOADED_PERFECTLY"};

private:
    void init() override { raise(EVENT_THIS_GAME_IS_LOADED_PERFECTLY); }
};

} // namespace game
