#pragma once

#include "runtime/Platform.h"
#include "runtime/Stage.h"

namespace host {

/// A banner of the game's own, above everything on the stage, where an advertising network would put one of its.
class Banner : public runtime::Clip, public runtime::BannerService {
public:
    Banner();

    bool isSupported() const override { return true; }
    void setUnits(std::string_view /*idBanner*/, std::string_view /*idInterstitial*/) override {}
    void showBanner(runtime::BannerPosition position) override;
    void hideBanner() override { setVisible(false); }
};

/// Says that no score service is connected.
class Leaderboard : public runtime::Clip, public runtime::LeaderboardService {
public:
    Leaderboard();

    void showLeaderboard() override { setVisible(true); }
    bool hideLeaderboard() override;

private:
    void init() override;
};

class SystemBrowser : public runtime::Browser {
public:
    void open(const std::string& url) override;
};

} // namespace host
