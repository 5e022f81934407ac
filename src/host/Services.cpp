/*
 * Two clips that start hidden and are shown or hidden on request, and a browser that hands
 * addresses to SDL.
 */
#include "host/Services.h"

#include <SDL.h>

#include <iostream>

namespace host {

Banner::Banner() : Clip("services.Banner")
{
    setVisible(false);
}

void Banner::showBanner(runtime::BannerPosition position)
{
    // What is left beside 320 across and 50 down; half of the former centres that width, and any
    // position but `topCentre` gets the bottom right corner.
    constexpr runtime::Point room{runtime::stageWidth - 320, runtime::stageHeight - 50};
    setPosition(position == runtime::BannerPosition::topCentre ? runtime::Point{room.x / 2, 0} : room);
    setVisible(true);
}

Leaderboard::Leaderboard() : Clip("services.Leaderboard")
{
    setVisible(false);
}

void Leaderboard::init()
{
    child("close_btn").setButtonMode(true);
    listen(child("close_btn"), runtime::EVENT_CLICK, [this](const runtime::Event&) { setVisible(false); });
}

bool Leaderboard::hideLeaderboard()
{
    // Read before hiding, as afterwards it could not tell whether this call closed anything.
    const bool wasShown = isVisible();
    setVisible(false);
    return wasShown;
}

void SystemBrowser::open(const std::string& url)
{
    // A failure is only logged; the caller is not told.
    if (SDL_OpenURL(url.c_str()) != 0)
        std::cerr << "parvistok: cannot open " << url << ": " << SDL_GetError() << '\n';
}

} // namespace host
