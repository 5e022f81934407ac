#pragma once

#include "host/Heap.h"
#include "host/RendererChoice.h"
#include "host/SdlCanvas.h"
#include "host/Subsystem.h"
#include "runtime/Runtime.h"

namespace host {

/// Shows the stage and feeds it time and input. It draws only when something has changed, and sleeps otherwise.
class Window {
public:
    /// Throws when there is no display. A renderer that the player names overrides `drawing`.
    Window(const runtime::Library& library, Drawing drawing);

    /// Sleeps until there is input or something to do, but no longer than a moment, and then does it.
    void runFrame(runtime::Runtime& runtime);
    /// Handles what has come from the system and draws a frame at once, for a game whose time is moved on elsewhere.
    void show(runtime::Stage& stage);

    SDL_Window& native() const { return *window; }
    /// As SDL names it.
    std::string_view rendererName() const;
    int framesDrawn() const { return frameCount; }

private:
    using Clock = std::chrono::steady_clock;

    std::optional<runtime::Time> timeUntilDraw(const runtime::Stage& stage) const;
    /// Drawing a frame that began, with the game's update, at `start`.
    void draw(runtime::Stage& stage, Clock::time_point start);
    void redrawAll(runtime::Stage& stage);
    void updateCursor(runtime::Stage& stage, bool pointerMoved);
    /// Draws on the window's own pixels, anew whenever they have been made anew.
    void followWindowPixels();

    void handle(const SDL_Event& event, runtime::Stage& stage);
    void handleWindow(const SDL_WindowEvent& event, runtime::Stage& stage);
    void handleMouse(const SDL_Event& event, runtime::Stage& stage) const;
    void handleFinger(const SDL_TouchFingerEvent& event, runtime::Stage& stage);
    void setActive(bool active, runtime::Stage& stage);
    /// From fractions of the window's width and height.
    runtime::Point toStage(double across, double down) const;

    Subsystem video{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    std::filesystem::path assets;
    Renderer renderer;
    /// Whether SDL's own renderer draws straight into the window's own pixels, which stay as they were left.
    bool drawsInWindow;
    /// Those pixels, as the window last gave them.
    SDL_Surface* windowPixels = nullptr;
    std::optional<SdlCanvas> canvas;
    Owned<SDL_Cursor, SDL_FreeCursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};

    std::optional<Clock::time_point> lastAdvance;
    Clock::time_point nextFrame;
    Clock::time_point nextCursorCheck;
    /// When the next frame drawn into the window's own pixels is shown.
    Clock::time_point showAt;
    /// About the longest a frame has lately taken to update and draw.
    runtime::Time drawTime{};
    /// And to send to the screen.
    runtime::Time sendTime{};
    /// The finger that is the pointer; any other is ignored until it lifts.
    std::optional<SDL_FingerID> finger;
    bool isActive = true;
    int frameCount = 0;
};

} // namespace host
