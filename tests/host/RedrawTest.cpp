#include "Scenario.h"

#include <SDL_image.h>

#include <cstring>

namespace play {
namespace {

using runtime::Time;

/// Each frame drawn as the window draws it, only where something changed, against the same frame drawn whole.
class Redraw : public Scenario {
protected:
    Redraw()
    {
        continueAt(Shopkeeper::market, SavedGame::lateGame());
        for (host::Offscreen* picture : {&drawn, &whole})
            picture->resize(firstSize.w, firstSize.h);
        player.afterEachFrame = [this] { compare(); };
    }

    ~Redraw() override { player.afterEachFrame = nullptr; }

    void resize(int width, int height)
    {
        for (host::Offscreen* picture : {&drawn, &whole})
            picture->resize(width, height);
    }

    static std::int64_t pixelsApart(const SDL_Surface& one, const SDL_Surface& other)
    {
        std::int64_t apart = 0;
        for (int y = 0; y < one.h; ++y) {
            const auto* first = static_cast<const Uint32*>(one.pixels) + y * one.pitch / 4;
            const auto* second = static_cast<const Uint32*>(other.pixels) + y * other.pitch / 4;
            if (std::memcmp(first, second, static_cast<std::size_t>(one.w) * 4) != 0)
                for (int x = 0; x < one.w; ++x)
                    apart += (first[x] & 0xffffffU) != (second[x] & 0xffffffU) ? 1 : 0;
        }
        return apart;
    }

    /// The window would draw only when the stage asks; what it shows must then still be right.
    void compare()
    {
        ++frames;
        if (player.stage().timeUntilChange() == Time::zero()) {
            drawn.render(player.stage());
            ++framesDrawn;
        }
        whole.canvas().redrawAll();
        whole.render(player.stage());
        if (const std::int64_t apart = pixelsApart(drawn.pixels(), whole.pixels()); apart > 0) {
            ++framesApart;
            if (framesApart == 1) {
                ADD_FAILURE() << "frame " << frames << " differs in " << apart << " pixels; see " << keep("drawn")
                              << " and " << keep("whole");
            }
        }
    }

    std::string keep(std::string_view which)
    {
        const auto file = std::filesystem::temp_directory_path() / ("parvistok-redraw-" + std::string(which) + ".png");
        IMG_SavePNG(const_cast<SDL_Surface*>(&(which == "drawn" ? drawn : whole).pixels()), file.c_str());
        return file.string();
    }

    static constexpr SDL_Rect firstSize{0, 0, 1000, 600};
    host::Offscreen drawn{Player::library().folder(), 1};
    host::Offscreen whole{Player::library().folder(), 1};
    int frames = 0;
    int framesDrawn = 0;
    int framesApart = 0;
};

TEST_F(Redraw, TradingDayNightPopupsAndResizeMatchAWholeRedraw)
{
    player.openShop();
    player.wait(20);
    // Wider than the stage's shape, so that it lies between bars, at a scale that rounds.
    resize(1100, 700);
    player.tradeUntilClosing();
    player.closeReports();
    player.skipNight();
    player.dismissNotices();
    // Beyond twice the stage's size, where the pictures are enlarged from what was baked.
    resize(1920, 1050);
    player.openShop();
    player.wait(3);

    EXPECT_EQ(framesApart, 0) << "of " << frames;
    // It is not drawn all the time.
    EXPECT_LT(framesDrawn, frames);
}

} // namespace
} // namespace play
