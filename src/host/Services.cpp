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
    const auto close = [this](const runtime::Event&) { setVisible(false); };
    child("close_btn").setButtonMode(true);
    listen(child("close_btn"), runtime::EVENT_CLICK, close);
    // It makes way for whatever the game answers to these.
    listen(*parent(), runtime::EVENT_BACK_KEY, close);
    listen(*parent(), runtime::EVENT_EXITING, close);
}

void SystemBrowser::open(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        std::cerr << "parvistok: cannot open " << url << ": " << SDL_GetError() << '\n';
}

} // namespace host
