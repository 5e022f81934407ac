// What goes through the real window and its loop.

#include "BusiestGame.h"
#include "Clocks.h"
#include "host/SdlAudio.h"
#include "host/Window.h"

namespace bench {

using namespace std::chrono_literals;

namespace {

void doWithoutDisplayIfNeedBe()
{
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
}

void runFor(host::Window& window, std::chrono::milliseconds span)
{
    for (const auto end = WallClock::now() + span; WallClock::now() < end;)
        window.runFrame(runtime::Runtime::getInstance());
}

Stillness watch(host::Window& window, const play::Ears& ears)
{
    // The mixer runs on, with whatever tune the game is playing.
    host::SdlAudio audio(play::Player::library().folder());
    audio.playMusic(ears.music, ears.musicVolume);
    runFor(window, 500ms);

    const int framesBefore = window.framesDrawn();
    Milliseconds busy{};
    const Milliseconds passed = timeOf<WallClock>([&] { busy = timeOf<CpuClock>([&] { runFor(window, 3s); }); });
    return {window.framesDrawn() - framesBefore, busy / passed};
}

} // namespace

WallClock::time_point showFirstFrame()
{
    doWithoutDisplayIfNeedBe();
    const runtime::Library library(host::findAssetFolder());
    host::Window window(library);
    host::SdlAudio audio(library.folder());
    host::SystemBrowser browser;
    play::MemoryStores stores;
    host::RunningGame game(library, 1, audio, stores, browser);
    while (window.framesDrawn() == 0)
        window.runFrame(game.runtime);
    return WallClock::now();
}

Stillness watchStillScreens()
{
    doWithoutDisplayIfNeedBe();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    host::Window window(play::Player::library());

    play::SavedGame withMusicOff = play::SavedGame::lateGame();
    withMusicOff.volumes[0] = "0";
    play::MemoryStores stores;
    BusiestGame player(stores, withMusicOff);
    // From the second morning on the clock ticks, and is held at the opening hour.
    player.playDay();
    player.wait(15);
    const Stillness floor = watch(window, player.ears);

    player.goToMainMenu();
    player.wait(15);
    const Stillness menu = watch(window, player.ears);
    return {std::max(floor.framesDrawn, menu.framesDrawn), std::max(floor.shareOfCore, menu.shareOfCore)};
}

} // namespace bench
