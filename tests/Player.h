#pragma once

#include "host/Offscreen.h"
#include "host/RunningGame.h"
#include "runtime/Picture.h"

#include <stdexcept>
#include <utility>

namespace play {

using runtime::DisplayObject;
using runtime::Point;

/// What was asked of the player cannot be done: the thing is not shown, or is out of reach.
class Impossible : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Notes what it is asked to play.
class Ears : public runtime::Audio {
public:
    void playMusic(std::string_view symbol, double volume) override;
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void stopMusic() override { music.clear(); }
    void playEffect(std::string_view symbol, double volume) override;

    std::vector<std::string> started;
    /// Empty in silence.
    std::string music;
    double musicVolume = 0;
    double lastEffectVolume = 0;
};

/// Someone at the real game, with no window, and with time that moves only on request. They can do and see only
/// what a player can.
///
/// A path is steps joined by "/", each the instance name or class name of a shown descendant of the step before.
/// Of several matches the frontmost is meant; "Stand[0]" counts from the back instead.
class Player : private runtime::Browser {
public:
    Player(runtime::Stores& storage, std::uint64_t seed);

    /// Ends the application without warning and starts it again, with the same stores and fresh luck.
    void restart();
    bool hasExited() const { return game->hasExited(); }
    runtime::Stage& stage() const { return game->stage(); }

    void wait(double seconds, double framesPerSecond = 60);
    void tap(std::string_view path) { hold(path, 0); }
    void tapAt(Point point) const;
    void hold(std::string_view path, double seconds);
    void back() const { stage().raise(runtime::EVENT_BACK_KEY); }
    void requestExit() const { stage().raise(runtime::EVENT_EXITING); }
    void deactivate() const { stage().raise(runtime::EVENT_DEACTIVATE); }
    void activate() const { stage().raise(runtime::EVENT_ACTIVATE); }

    /// Nothing when it is not shown.
    DisplayObject* find(std::string_view path) const;
    DisplayObject& get(std::string_view path) const;
    bool sees(std::string_view path) const { return find(path) != nullptr; }
    /// Shown, and not wholly covered.
    bool canTap(std::string_view path) const;
    std::string text(std::string_view path) const { return textOf(get(path)); }
    int frameOf(std::string_view path) const { return dynamic_cast<runtime::Clip&>(get(path)).currentFrame(); }
    /// Everything shown within an object, from the back to the front.
    static std::vector<DisplayObject*> shownWithin(const DisplayObject& object);
    /// A point at which the object takes the pointer, as near its middle as may be.
    std::optional<Point> pointOn(const DisplayObject& object) const;
    /// A hair inside a picture's far edges, where rounding may carry a point past them, in stage pixels: `along`
    /// runs from 0 to 1 down the right edge, and on to 2 along the bottom one.
    static Point besideFarEdge(const runtime::Picture& picture, double along);

    /// The sounds started since they were last asked for.
    std::vector<std::string> sounds() { return std::exchange(ears.started, {}); }
    /// Draws the stage as the window would.
    host::Offscreen& look(double scale = 1);
    void shot(const std::filesystem::path& file, double scale = 1) { look(scale).save(file); }

    static bool isShown(const DisplayObject& object);
    static const std::string& classOf(const DisplayObject& object);
    /// Empty for anything but a text field.
    static std::string textOf(const DisplayObject& object);
    /// The game's artwork, loaded once for all players.
    static const runtime::Library& library();

    Ears ears;
    std::vector<std::string> pagesOpened;
    /// Runs after every frame that `wait` lets pass, as a window would draw.
    std::function<void()> afterEachFrame;

private:
    void open(const std::string& url) override { pagesOpened.push_back(url); }

    runtime::Stores& stores;
    std::uint64_t nextSeed;
    std::optional<host::RunningGame> game;
    std::map<double, host::Offscreen> pictures;
};

} // namespace play
