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

/// A frame drawn: when, how long after the one before, and whether the game wanted the next one drawn at once.
struct Frame {
    WallClock::time_point at;
    Milliseconds gap{};
    bool wantsNext = false;
};

/// Each frame drawn, for as long as `goesOn`.
std::vector<Frame> timeFrames(host::Window& window, const auto& goesOn)
{
    runtime::Runtime& runtime = runtime::Runtime::getInstance();
    const runtime::Time beat = std::chrono::duration_cast<runtime::Time>(1s) / 60;
    std::vector<Frame> frames;
    int drawn = window.framesDrawn();
    for (auto last = WallClock::now(); goesOn();) {
        window.runFrame(runtime);
        if (window.framesDrawn() != drawn) {
            const auto now = WallClock::now();
            const std::optional<runtime::Time> untilChange = runtime.stage->timeUntilChange();
            frames.push_back({now, now - last, untilChange && *untilChange <= beat});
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

std::vector<Milliseconds> gapsOf(const std::vector<Frame>& frames)
{
    std::vector<Milliseconds> gaps(frames.size());
    std::ranges::transform(frames, gaps.begin(), &Frame::gap);
    return gaps;
}

const runtime::Library& quietLibrary()
{
    doWithoutDisplayIfNeedBe();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return play::Player::library();
}

/// The real window, given a size as a player would.
struct SizedWindow : host::Window {
    SizedWindow(int width, int height) : Window(quietLibrary(), drawingAsTheGameChooses())
    {
        SDL_SetWindowSize(&native(), width, height);
    }
};

/// The busiest shop in the real window at some size, reached through the front end and the town as a player does,
/// with every frame on the way drawn in the window, and opened three seconds ago, with the music playing.
struct ShopInWindow {
    ShopInWindow(int width, int height) : window(width, height)
    {
        audio.playMusic(player.ears.music, player.ears.musicVolume);
        player.openShop();
        player.afterEachFrame = {};
        // By then the first customers are on the floor, and the crowd grows from there.
        runFor(window, 3s);
    }

    SizedWindow window;
    play::MemoryStores stores;
    BusiestGame player{stores, play::SavedGame::lateGame(), [this] { window.show(player.stage()); }};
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
    constexpr auto span = 12s;
    ShopInWindow shop(width, height);
    mark();
    const auto end = WallClock::now() + span;
    const std::vector<Milliseconds> frames = gapsOf(timeFrames(shop.window, [&end] { return WallClock::now() < end; }));
    mark();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    Busy busy{static_cast<double>(frames.size()) / std::chrono::duration<double>(span).count(), percentile(frames, 99),
              percentile(frames, 100), driver != "dummy"};
    shop.window.rendererName().copy(busy.renderer.data(), busy.renderer.size() - 1);
    return busy;
}

DayInWindow tradeDayInWindow(int width, int height)
{
    constexpr auto beforeClose = 5s;
    constexpr auto night = 15s;
    constexpr Milliseconds late = 33ms;
    ShopInWindow shop(width, height);
    std::optional<WallClock::time_point> closed;
    const std::vector<Frame> frames = timeFrames(shop.window, [&] {
        if (!closed && !shop.player.sees("speedUpGame_mc"))
            closed = WallClock::now();
        return !closed || WallClock::now() < *closed + night;
    });
    // A frame is late when the game wanted it drawn at once and it came more than two beats after the one before.
    // Only such frames are timed: late in the night the game asks for one a few times a second.
    int lateNearClose = 0;
    std::vector<Milliseconds> gaps;
    for (auto frame = std::next(frames.begin()); frame != frames.end(); ++frame) {
        if (!std::prev(frame)->wantsNext)
            continue;
        gaps.push_back(frame->gap);
        lateNearClose += frame->at > *closed - beforeClose && frame->gap > late ? 1 : 0;
    }
    return {peakBytesResident(), percentile(gaps, 99), percentile(gaps, 100), lateNearClose};
}

} // namespace bench
