#include "host/Window.h"

#include "game/GlobalVariableManager.h"
#include "host/RendererChoice.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {

using namespace std::chrono_literals;
using runtime::Stage;
using runtime::Time;

namespace {

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr Time longestStep = 250ms;
constexpr Time longestSleep = 200ms;
/// How often the cursor is matched to what lies under a pointer that stands still.
constexpr Time cursorCheckInterval = 100ms;

SDL_Window* openWindow(const Subsystem& video, const runtime::Library& library)
{
    // Left to itself SDL falls back on drivers that show nothing.
    const std::string_view driver = video.isRunning() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")))
        throw std::runtime_error("there is no display to open a window on");

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();

    SDL_Window* window = require(
        SDL_CreateWindow(std::string(game::GlobalVariableManager::GAME_TITLE).c_str(), SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, static_cast<int>(runtime::stageWidth),
                         static_cast<int>(runtime::stageHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
    const runtime::Image& icon = *library.symbol("Icon").children.at(0).images.at(0);
    SDL_SetWindowIcon(window, Bitmap::load(library.folder() / icon.file).get());
    return window;
}

using Clock = std::chrono::steady_clock;

/// The time between two pictures of the display.
Time displayBeat(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return Time(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

/// A little short, so that where the display's own beat sets the pace it is never missed.
Time frameInterval(SDL_Window* window)
{
    return displayBeat(window) - 1ms;
}

bool waitForEvent(SDL_Event& event, Time longest)
{
    const auto milliseconds = [](Time span) { return std::chrono::ceil<std::chrono::milliseconds>(span).count(); };
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa") {
        // SDL waits in whole milliseconds. Rounded up, each wait would be late by up to one, and between two frames
        // there are often several: the part of a millisecond left over is slept here.
        const Clock::time_point until = Clock::now() + longest;
        const auto whole = std::chrono::floor<std::chrono::milliseconds>(longest).count();
        if (SDL_WaitEventTimeout(&event, static_cast<int>(whole)) != 0)
            return true;
        std::this_thread::sleep_until(until);
        return SDL_PollEvent(&event) != 0;
    }

    // Other drivers cannot be woken by input, and SDL would look for some a thousand times a second.
    constexpr Time nap = 16ms;
    for (Time left = longest; SDL_PollEvent(&event) == 0; left -= nap) {
        if (left <= Time::zero())
            return false;
        SDL_Delay(static_cast<Uint32>(milliseconds(std::min(left, nap))));
    }
    return true;
}

/// The renderer that the player names, if any.
const char* chosenRenderer()
{
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen && *chosen ? chosen : nullptr;
}

/// The renderer that SDL or the player chooses, unless SDL's own drawing on the window's pixels would do better.
Renderer acceleratedRenderer(SDL_Window& window, Drawing drawing)
{
    const char* chosen = chosenRenderer();
    if (chosen ? SDL_strcasecmp(chosen, "software") == 0 : drawing == Drawing::sdlsOwn)
        return nullptr;
    Renderer made(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (chosen)
        return Renderer(require(made.release(), "cannot draw in the window with " + std::string(chosen)));
    SDL_RendererInfo info{};
    if (!made || SDL_GetRendererInfo(made.get(), &info) != 0)
        return nullptr;
    const std::string_view name = info.name;
    return name == "software" || imitatesGraphicsCard(name, openGlRenderer(name)) ? nullptr : std::move(made);
}

} // namespace

Window::Window(const runtime::Library& library, Drawing drawing)
    : window(openWindow(video, library)), assets(library.folder()), renderer(acceleratedRenderer(*window, drawing)),
      drawsInWindow(!renderer)
{
    if (drawsInWindow) {
        // Where the window's pixels could be sent on through OpenGL, SDL would do so, and so imitate it after all.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        followWindowPixels();
    } else
        canvas.emplace(*renderer, assets, SdlCanvas::Output::lost);
}

std::string_view Window::rendererName() const
{
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "";
}

void Window::followWindowPixels()
{
    SDL_Surface* pixels = require(SDL_GetWindowSurface(window.get()), "cannot draw in the window");
    if (canvas && pixels == windowPixels)
        return;
    // The canvas's textures belong to the renderer, which draws on the pixels.
    canvas.reset();
    renderer.reset(require(SDL_CreateSoftwareRenderer(pixels), "cannot draw in the window"));
    canvas.emplace(*renderer, assets, SdlCanvas::Output::kept, pixels);
    windowPixels = pixels;
}

std::optional<Time> Window::timeUntilDraw(const Stage& stage) const
{
    const auto change = isActive ? stage.timeUntilChange() : std::nullopt;
    return change ? std::optional(std::max<Time>(*change, nextFrame - Clock::now())) : std::nullopt;
}

void Window::runFrame(runtime::Runtime& runtime)
{
    Stage& stage = *runtime.stage;
    // What falls due before a frame that is soon drawn anyway is first seen in that frame, and done then, each thing
    // at its own time.
    const std::optional<Time> untilDraw = timeUntilDraw(stage);
    const bool drawsSoon = untilDraw && *untilDraw <= displayBeat(window.get());
    Time sleep = std::min(longestSleep, untilDraw.value_or(longestSleep));
    if (!drawsSoon)
        sleep = std::min(sleep, runtime.scheduler.timeUntilNext().value_or(longestSleep));
    SDL_Event event;
    // Input that comes before a frame that is soon drawn shows first in that frame, however soon it is handled, so
    // then the window just sleeps, without waking to look for input on the way.
    if (drawsSoon)
        std::this_thread::sleep_for(sleep);
    bool hasEvent = drawsSoon ? SDL_PollEvent(&event) != 0 : waitForEvent(event, sleep);

    const Clock::time_point now = Clock::now();
    runtime.advance(std::min<Time>(now - lastAdvance.value_or(now), longestStep));
    lastAdvance = now;
    bool pointerMoved = false;
    for (; hasEvent; hasEvent = SDL_PollEvent(&event) != 0) {
        pointerMoved = pointerMoved || event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                       event.type == SDL_MOUSEBUTTONUP;
        handle(event, stage);
    }

    if (timeUntilDraw(stage) == Time::zero()) {
        draw(stage, now);
        // Once the frame is on show, rather than while it is drawn.
        canvas->giveBackDroppedMemory();
    }
    updateCursor(stage, pointerMoved);
}

void Window::show(Stage& stage)
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event, stage);
    draw(stage, Clock::now());
    canvas->giveBackDroppedMemory();
}

void Window::draw(Stage& stage, Clock::time_point start)
{
    if (drawsInWindow)
        followWindowPixels();
    canvas->beginFrame();
    stage.render(*canvas);
    const std::vector<SDL_Rect>& changed = canvas->endFrame();
    ++frameCount;
    if (!drawsInWindow) {
        // The renderer waits for the display's beat itself.
        nextFrame = start + frameInterval(window.get());
        return;
    }

    // Here nothing waits for the display, so the window keeps a beat of its own: each frame is drawn a little ahead
    // and shown on the beat, so that one that takes longer than the last is not shown later for it.
    const auto longestLately = [](Time& longest, Time taken) { longest = std::max(taken, longest - longest / 64); };
    const Clock::time_point drawn = Clock::now();
    longestLately(drawTime, drawn - start);
    if (!changed.empty()) {
        std::this_thread::sleep_until(showAt - sendTime);
        // Only the parts that changed go to the screen.
        SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
        longestLately(sendTime, Clock::now() - std::max(drawn, showAt - sendTime));
    }
    const Clock::time_point shown = Clock::now();
    const Time beat = displayBeat(window.get());
    // After a stall, or a still screen, the beat starts anew.
    showAt = (shown - showAt < beat / 2 ? showAt : shown) + beat;
    // Waking up can be late by a moment.
    constexpr Time wakingUp = 2ms;
    nextFrame = showAt - sendTime - drawTime - wakingUp;
}

void Window::redrawAll(Stage& stage)
{
    if (canvas)
        canvas->redrawAll();
    stage.requestDraw();
}

void Window::updateCursor(Stage& stage, bool pointerMoved)
{
    // The hit test walks the whole stage, and things come and go under a pointer that stands still only now and then.
    const Clock::time_point now = Clock::now();
    if (SDL_GetMouseFocus() != window.get() || (!pointerMoved && now < nextCursorCheck))
        return;
    nextCursorCheck = now + cursorCheckInterval;
    SDL_Cursor* wanted = hand && stage.showsHandCursor() ? hand.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void Window::handle(const SDL_Event& event, Stage& stage)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleMouse(event, stage);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event.tfinger, stage);
    case SDL_KEYDOWN:
        if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            stage.raise(runtime::EVENT_BACK_KEY);
        return;
    case SDL_QUIT:
        return stage.raise(runtime::EVENT_EXITING);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        return setActive(false, stage);
    case SDL_APP_DIDENTERFOREGROUND:
        return setActive(true, stage);
    case SDL_RENDER_DEVICE_RESET:
        if (canvas)
            canvas->dropTextures();
        return stage.requestDraw();
    case SDL_RENDER_TARGETS_RESET:
        return redrawAll(stage);
    case SDL_WINDOWEVENT:
        return handleWindow(event.window, stage);
    default:
        return;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event, Stage& stage)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setActive(false, stage);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return setActive(true, stage);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window's pixels are made anew when next asked for, and what draws on the old ones goes first.
        if (drawsInWindow) {
            canvas.reset();
            renderer.reset();
        }
        return redrawAll(stage);
    case SDL_WINDOWEVENT_EXPOSED:
        return redrawAll(stage);
    case SDL_WINDOWEVENT_LEAVE:
        // A drag goes on outside the window.
        if (!finger && SDL_GetMouseState(nullptr, nullptr) == 0)
            stage.pointerLeave();
        return;
    default:
        return;
    }
}

void Window::setActive(bool active, Stage& stage)
{
    if (std::exchange(isActive, active) == active)
        return;
    finger.reset();
    stage.pointerLeave();
    stage.raise(active ? runtime::EVENT_ACTIVATE : runtime::EVENT_DEACTIVATE);
    redrawAll(stage);
}

runtime::Point Window::toStage(double across, double down) const
{
    // The stage lies alike in the window's pixels and in its own measure, whatever their ratio.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Viewport::fitting(width, height).toStage({across * width, down * height});
}

void Window::handleMouse(const SDL_Event& event, Stage& stage) const
{
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    const bool isEchoOfTouch = (isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID;
    if (isEchoOfTouch || finger || (!isMotion && event.button.button != SDL_BUTTON_LEFT))
        return;

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const double x = isMotion ? event.motion.x : event.button.x;
    const double y = isMotion ? event.motion.y : event.button.y;
    const runtime::Point point = toStage(x / width, y / height);
    if (isMotion)
        stage.pointerMove(point);
    else if (event.type == SDL_MOUSEBUTTONDOWN)
        stage.pointerDown(point);
    else
        stage.pointerUp(point);
}

void Window::handleFinger(const SDL_TouchFingerEvent& event, Stage& stage)
{
    // A touchpad has fingers too, but it drives the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (event.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    if (event.type == SDL_FINGERDOWN && !finger)
        finger = event.fingerId;
    if (finger != event.fingerId)
        return;

    const runtime::Point point = toStage(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        stage.pointerDown(point);
    } else if (event.type == SDL_FINGERMOTION) {
        stage.pointerMove(point);
    } else {
        finger.reset();
        stage.pointerUp(point);
        stage.pointerLeave();
    }
}

} // namespace host
