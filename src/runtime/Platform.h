#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// Plays sounds by their symbol names. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loops until stopped, in place of any music before it.
    virtual void playMusic(std::string_view symbol, double volume) = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void stopMusic() = 0;
    /// Plays to its end, over whatever else is playing.
    virtual void playEffect(std::string_view symbol, double volume) = 0;
};

/// Named stores of keys and values that outlast the run. A change is written through, wholly or not at all.
class Stores {
public:
    virtual ~Stores() = default;

    /// What came of a change. One that leaves the store as it was writes nothing, and so proves nothing either way.
    enum class Outcome { written, unchanged, failed };

    /// A store that is there but cannot be made sense of holds the empty text under every key.
    virtual std::optional<std::string> get(const std::string& store, const std::string& key) = 0;
    /// When the change could not be written, the store holds what it held before.
    virtual Outcome set(const std::string& store, const std::string& key, std::string value) = 0;
    virtual Outcome clear(const std::string& store) = 0;
};

/// The notices of the life cycle arrive as events on the stage.
class LifeCycle {
public:
    virtual ~LifeCycle() = default;

    /// Ends the application without asking it again.
    virtual void exit() = 0;
};

enum class BannerPosition { topCentre, bottomRight };

class BannerService {
public:
    virtual ~BannerService() = default;

    virtual bool isSupported() const = 0;
    virtual void setUnits(std::string_view idBanner, std::string_view idInterstitial) = 0;
    virtual void showBanner(BannerPosition position) = 0;
    virtual void hideBanner() = 0;
};

class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;

    virtual void showLeaderboard() = 0;
    /// Closes the scores if they are shown, and says whether they were.
    virtual bool hideLeaderboard() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(const std::string& url) = 0;
};

/// Everything outside the game that the game can call on.
struct Platform {
    Audio& audio;
    Stores& stores;
    LifeCycle& lifeCycle;
    BannerService& banner;
    LeaderboardService& leaderboard;
    Browser& browser;
};

} // namespace runtime
