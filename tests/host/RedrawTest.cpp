#include "Scenario.h"

#include <SDL_image.h>

#include <dlfcn.h>

#include <cstring>

namespace {

/// As a graphics card that takes no texture larger than this across or down, if it is not 0.
int cardsLimit = 0;

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

bool isRefused(int width, int height)
{
    if (cardsLimit == 0 || (width <= cardsLimit && height <= cardsLimit))
        return false;
    SDL_SetError("the texture is larger than the card takes");
    return true;
}

} // namespace

// What the game asks of SDL passes through these first.
extern "C" SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height)
{
    static auto* const make = next<decltype(SDL_CreateTexture)>("SDL_CreateTexture");
    return isRefused(width, height) ? nullptr : make(renderer, format, access, width, height);
}

extern "C" SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    static auto* const make = next<decltype(SDL_CreateTextureFromSurface)>("SDL_CreateTextureFromSurface");
    return isRefused(surface->w, surface->h) ? nullptr : make(renderer, surface);
}

namespace play {
namespace {

std::int64_t pixelsApart(const SDL_Surface& one, const SDL_Surface& other)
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

std::string keep(const SDL_Surface& picture, std::string_view name)
{
    const auto file = std::filesystem::temp_directory_path() / ("parvistok-redraw-" + std::string(name) + ".png");
    IMG_SavePNG(const_cast<SDL_Surface*>(&picture), file.c_str());
    return file.string();
}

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
                ADD_FAILURE() << "frame " << frames << " differs in " << apart << " pixels; see "
                              << keep(drawn.pixels(), "drawn") << " and " << keep(whole.pixels(), "whole");
            }
        }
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
    // So large that the pictures have more room, and customers who face the other way are laid on turned over.
    resize(2880, 1800);
    player.wait(2);

    EXPECT_EQ(framesApart, 0) << "of " << frames;
    // It is not drawn all the time.
    EXPECT_LT(framesDrawn, frames);
}

/// A full screen at 4K on a card that takes textures of up to 512 pixels across and down, against the same without
/// a limit. Lines of text are then too long as well.
class BeyondTheLargestTexture : public Scenario {
protected:
    BeyondTheLargestTexture()
    {
        continueAt(Shopkeeper::market, SavedGame::lateGame());
        for (host::Offscreen* picture : {&kept, &lost, &unlimited})
            picture->resize(3840, 2160);
        cardsLimit = limit;
    }

    ~BeyondTheLargestTexture() override { cardsLimit = 0; }

    /// Channels' largest difference, in blocks of 18 by 18 pixels, which are 4 by 4 of the stage's.
    static int largestApart(const SDL_Surface& one, const SDL_Surface& other)
    {
        constexpr int block = 18;
        int largest = 0;
        for (int top = 0; top + block <= one.h; top += block)
            for (int left = 0; left + block <= one.w; left += block)
                for (const unsigned shift : {0U, 8U, 16U}) {
                    int sum = 0;
                    for (int y = top; y < top + block; ++y)
                        for (int x = left; x < left + block; ++x) {
                            const auto channel = [&](const SDL_Surface& picture) {
                                const auto* row = static_cast<const Uint32*>(picture.pixels) + y * picture.pitch / 4;
                                return static_cast<int>((row[x] >> shift) & 0xffU);
                            };
                            sum += channel(one) - channel(other);
                        }
                    largest = std::max(largest, std::abs(sum) / (block * block));
                }
        return largest;
    }

    void drawAndCompare(std::string_view when)
    {
        SCOPED_TRACE(when);
        cardsLimit = 0;
        unlimited.render(player.stage());
        cardsLimit = limit;
        for (host::Offscreen* picture : {&kept, &lost}) {
            ASSERT_NO_THROW(picture->render(player.stage()));
            const int apart = largestApart(picture->pixels(), unlimited.pixels());
            EXPECT_LE(apart, 40) << "see " << keep(picture->pixels(), "limited") << " and "
                                 << keep(unlimited.pixels(), "unlimited");
            // It is stretched, not drawn as it would be at the window's own scale.
            EXPECT_GT(pixelsApart(picture->pixels(), unlimited.pixels()), 0);
        }
    }

    static constexpr int limit = 512;
    host::Offscreen kept{Player::library().folder(), 1, host::SdlCanvas::Output::kept, limit};
    host::Offscreen lost{Player::library().folder(), 1, host::SdlCanvas::Output::lost, limit};
    host::Offscreen unlimited{Player::library().folder(), 1};
};

TEST_F(BeyondTheLargestTexture, TradingAndItsReportLookAsWithoutALimit)
{
    drawAndCompare("the market");
    player.openShop();
    player.wait(5);
    drawAndCompare("trading");
    player.tradeUntilClosing();
    drawAndCompare("the report");
}

} // namespace
} // namespace play
