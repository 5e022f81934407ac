/*
 * Drives a game window with made-up SDL events and checks what the game does with them, then
 * checks which OpenGL names count as drawn by the processor. The event helpers build an event,
 * push it on SDL's queue and run a frame, so its effect can be read once the helper returns.
 * Clicks, touches and drawn pixels share the window's own coordinates, read from its surface,
 * while buttons are found on the game's stage. The two agree until a test resizes the window.
 */
#include "host/Window.h"
#include "host/RendererChoice.h"

#include "Scenario.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The main menu in a window that is never seen, and is sent the events that a real one would get.
class InAWindow : public Scenario {
protected:
    // The driver is chosen when SDL's video starts, so the hint has to be set before the first
    // fixture builds its window. The override priority also outranks an SDL_VIDEODRIVER in the
    // environment.
    static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    static void TearDownTestSuite() { SDL_Quit(); }

    // Reading the sounds here throws away those of the start, so that a test's own reading begins
    // empty. The frame gives the window its first picture before any event comes.
    InAWindow()
    {
        player.wait(3.5);
        player.sounds();
        runFrame();
    }

    void runFrame() { window.runFrame(runtime::Runtime::getInstance()); }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        runFrame();
    }

    void notify(SDL_WindowEventID what)
    {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = static_cast<Uint8>(what);
        send(event);
    }

    // A repeat other than 0 marks the key presses that a held key goes on sending.
    void key(SDL_Keycode code, Uint8 repeat = 0)
    {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        send(event);
    }

    // Press and release get a frame each, as they would from a hand. The mouse's id lets a test
    // pose as the mouse that SDL makes out of touches.
    void click(Point pixel, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.type = type};
            event.button.which = mouse;
            event.button.button = button;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = static_cast<int>(pixel.y);
            send(event);
        }
    }

    // SDL gives a finger's place as a fraction of the window, not in pixels: in a picture of 800
    // by 480, the pixel (400, 120) is sent as (0.5, 0.25).
    void touch(Uint32 type, Point pixel, SDL_FingerID finger = 1)
    {
        SDL_Event event{.type = type};
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = static_cast<float>(pixel.x / picture().w);
        event.tfinger.y = static_cast<float>(pixel.y / picture().h);
        send(event);
    }

    const SDL_Surface& picture() const { return *SDL_GetWindowSurface(&window.native()); }

    // The pitch counts bytes, and a pixel is taken to have four: with a pitch of 3200, the pixel
    // (10, 2) is at 2 * 3200 / 4 + 10 = 1610. The mask leaves out the top byte, which holds no
    // colour.
    bool isBlack(Point pixel) const
    {
        const auto at = static_cast<int>(pixel.y) * picture().pitch / 4 + static_cast<int>(pixel.x);
        return (static_cast<const Uint32*>(picture().pixels)[at] & 0xffffffU) == 0;
    }

    Point on(std::string_view button) const { return player.pointOn(player.get(button)).value(); }

    host::Window window{Player::library(), host::Drawing::sdlsOwn};
};

TEST_F(InAWindow, OneTouchIsOneClickAndASecondFingerIsIgnored)
{
    const Point moreGames = on("moreGames_btn");
    touch(SDL_FINGERDOWN, moreGames);
    touch(SDL_FINGERDOWN, on("play_btn"), 2);
    touch(SDL_FINGERUP, on("play_btn"), 2);
    EXPECT_THAT(player.sounds(), IsEmpty());

    // SDL can report one touch a second time as a mouse with this id. The lifted finger has opened
    // the page already, so the count must stay at 1.
    touch(SDL_FINGERUP, moreGames);
    click(moreGames, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(player.pagesOpened.size(), 1U);

    click(moreGames, SDL_BUTTON_RIGHT);
    click(moreGames);
    EXPECT_EQ(player.pagesOpened.size(), 2U);
}

TEST_F(InAWindow, FingerDragsASlider)
{
    player.press("settings_btn");
    touch(SDL_FINGERDOWN, on("barBGM_mc/adjuster_mc"));
    // The volume follows the motion itself, with no need for the finger to lift first.
    touch(SDL_FINGERMOTION, {100, 20});
    EXPECT_EQ(player.ears.musicVolume, 0);
}

TEST_F(InAWindow, BackEscapeAndClosingAskToQuit)
{
    // Answers no to the question it finds, so that the next check doesn't see the same pop-up
    // again.
    const auto isAsked = [this] {
        player.wait(1);
        const bool asked = player.sees("PopUp_QuitConfirmation");
        if (asked)
            player.press("no_btn");
        return asked;
    };
    key(SDLK_AC_BACK);
    EXPECT_TRUE(isAsked());
    key(SDLK_ESCAPE);
    EXPECT_TRUE(isAsked());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(isAsked());
    key(SDLK_ESCAPE, 1);
    key(SDLK_BACKSPACE);
    EXPECT_FALSE(isAsked());
}

TEST_F(InAWindow, MinimisingAndTheBackgroundDeactivateButLosingFocusDoesNot)
{
    std::vector<double> volumes;
    for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        notify(what);
        volumes.push_back(player.ears.musicVolume);
    }
    for (const auto type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        send({.type = type});
        volumes.push_back(player.ears.musicVolume);
    }
    // In the order sent: losing focus keeps the music at 0.8, minimising silences it and restoring
    // brings it back. Both background events leave it at 0 until the foreground returns.
    EXPECT_THAT(volumes, ElementsAre(0.8, 0, 0.8, 0, 0, 0.8));
}

TEST_F(InAWindow, TouchCutShortByTheBackgroundClicksNothingAndBlocksNothing)
{
    touch(SDL_FINGERDOWN, on("play_btn"));
    send({.type = SDL_APP_DIDENTERBACKGROUND});
    send({.type = SDL_APP_DIDENTERFOREGROUND});
    // The first finger's lift never comes. Another finger must still count as a new touch, or the
    // window would stay deaf after the return.
    touch(SDL_FINGERDOWN, on("moreGames_btn"), 2);
    touch(SDL_FINGERUP, on("moreGames_btn"), 2);
    EXPECT_EQ(player.pagesOpened.size(), 1U);
    EXPECT_FALSE(player.sees("PopUp_ChoosePlayMode"));
}

TEST_F(InAWindow, ResizedStageKeepsItsShapeBetweenBlackBarsAndIsHitWhereItIsDrawn)
{
    struct Row {
        int width, height;
        runtime::Matrix toWindow;
    };
    // The smaller ratio sets the scale: 1600 by 720 allows 2 across and 1.5 down, so the 800 by
    // 480 stage becomes 1200 by 720, with 200 left on either side. In 400 by 640 it becomes 400 by
    // 240, with 200 above and below.
    for (const Row& row : {Row{1600, 720, {1.5, 0, 0, 1.5, 200, 0}}, {400, 640, {0.5, 0, 0, 0.5, 0, 200}}}) {
        SCOPED_TRACE(row.width);
        const int framesBefore = window.framesDrawn();
        SDL_SetWindowSize(&window.native(), row.width, row.height);
        // A still screen isn't drawn, so the count of drawn frames tells when the new size has
        // been taken up. The limit of 20 keeps a window that never redraws from hanging the test.
        for (int tries = 0; tries < 20 && window.framesDrawn() == framesBefore; ++tries)
            runFrame();
        EXPECT_TRUE(isBlack({0, 0}));
        EXPECT_TRUE(isBlack({row.width - 1.0, row.height - 1.0}));
        EXPECT_FALSE(isBlack(row.toWindow * Point{0, 0}));
        EXPECT_FALSE(isBlack(row.toWindow * Point{799, 479}));

        player.pagesOpened.clear();
        const Point moreGames = row.toWindow * on("moreGames_btn");
        click(moreGames);
        touch(SDL_FINGERDOWN, moreGames);
        touch(SDL_FINGERUP, moreGames);
        EXPECT_EQ(player.pagesOpened.size(), 2U);
    }
}

TEST(ChoosingTheRenderer, OpenGlImitatedOnTheProcessorGivesWayToSdlsOwnDrawing)
{
    struct Row {
        std::string_view renderer;
        std::string_view openGl;
        bool givesWay;
    };
    // LLVM in a name doesn't settle it, since a real Radeon's driver names it too, and zink counts
    // as imitated here because of the llvmpipe that it names beneath itself.
    for (const Row& row : {
             Row{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"opengles2", "softpipe", true},
             {"opengl", "Software Rasterizer", true},
             {"opengl", "SWR (LLVM 12.0.0, AVX2)", true},
             {"opengl", "GDI Generic", true},
             {"opengl", "zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
             {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"opengl", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
             {"opengles2", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
             // Only OpenGL says what draws for it.
             {"direct3d11", "", false},
             {"metal", "llvmpipe", false},
         }) {
        EXPECT_EQ(host::imitatesGraphicsCard(row.renderer, row.openGl), row.givesWay) << row.openGl;
    }
}

TEST_F(InAWindow, StillScreenIsNotDrawnAgain)
{
    // The constructor's frame has drawn the menu already, so the count starts above 0 and two
    // frames without a change must not raise it.
    const int frames = window.framesDrawn();
    runFrame();
    runFrame();
    EXPECT_GT(frames, 0);
    EXPECT_EQ(window.framesDrawn(), frames);
}

} // namespace
} // namespace play
