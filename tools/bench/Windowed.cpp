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

/// The time between each two frames drawn, for as long as `goesOn`.
std::vector<Milliseconds> timeFrames(host::Window& window, const auto& goesOn)
{
    std::vector<Milliseconds> frames;
    int drawn = window.framesDrawn();
    for (auto last = WallClock::now(); goesOn();) {
        window.runFrame(runtime::Runtime::getInstance());
        if (window.framesDrawn() != drawn) {
            const auto now = WallClock::now();
            frames.emplace_back(now - last);
            last = now;
            drawn = window.framesDrawn();
        }
    }
    if (frames.empty())
        throw std::runtime_error("the window drew nothing");
    return frames;
}

/// As the game itself would choose, for a window that opens at once.
host::Drawing drawingAsTheGameChooses()
{
    doWithoutDisplayIfNeedBe();
    return host::DrawingChoice().drawing();
}

const runtime::Library& quietLibrary()
{
    doWithoutDisplayIfNeedBe();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return play::Player::library();
}

/// The busiest shop just opened in the real window at some size, with the music playing.
struct ShopInWindow {
    ShopInWindow(int width, int height)
    {
        SDL_SetWindowSize(&window.native(), width, height);
        audio.playMusic(player.ears.music, player.ears.musicVolume);
        player.openShop();
        // Long enough for the window to take its size and for the morning's textures to load.
        runFor(window, 1s);
    }

    host::Window window{quietLibrary(), drawingAsTheGameChooses()};
    play::MemoryStores stores;
    BusiestGame player{stores};
    host::SdlAudio audio{play::Player::library().folder()};
};

} // namespace

WallClock::time_point showFirstFrame()
{
    doWithoutDisplayIfNeedBe();
    host::DrawingChoice drawing;
    const runtime::Library library(host::findAssetFolder());
    host::Window window(library, drawing.drawing());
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
    host::Window window(play::Player::library(), drawingAsTheGameChooses());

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

Busy tradeInWindow(int width, int height, const std::function<void()>& mark)
{
    constexpr auto span = 6s;
    ShopInWindow shop(width, height);
    mark();
    const auto end = WallClock::now() + span;
    const std::vector<Milliseconds> frames = timeFrames(shop.window, [&end] { return WallClock::now() < end; });
    mark();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    Busy busy{static_cast<double>(frames.size()) / std::chrono::duration<double>(span).count(), percentile(frames, 99),
              percentile(frames, 100), driver != "dummy"};
    shop.window.rendererName().copy(busy.renderer.data(), busy.renderer.size() - 1);
    return busy;
}

DayInWindow tradeDayInWindow(int width, int height)
{
    ShopInWindow shop(width, height);
    const std::vector<Milliseconds> frames =
        timeFrames(shop.window, [&shop] { return shop.player.sees("speedUpGame_mc"); });
    runFor(shop.window, 1s);
    return {peakBytesResident(), percentile(frames, 99), percentile(frames, 100)};
}

} // namespace bench
