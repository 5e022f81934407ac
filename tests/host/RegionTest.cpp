/*
 * Checks how a Region turns changed rectangles into parts that cover them, stay within the output,
 * do not overlap and waste little. Held pixels are counted one by one, so the result does not lean
 * on how the parts were built.
 */
#include "host/Region.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using host::Region;

constexpr SDL_Rect output{0, 0, 1600, 960};

std::int64_t area(const SDL_Rect& rect)
{
    return std::int64_t{rect.w} * rect.h;
}

SDL_Rect common(const SDL_Rect& one, const SDL_Rect& other)
{
    // Gives an empty rectangle, of area 0, when the two do not meet.
    SDL_Rect both{};
    return SDL_IntersectRect(&one, &other, &both) == SDL_TRUE ? both : SDL_Rect{};
}

/// How much of `rect` the parts hold, counting once what several hold.
std::int64_t heldOf(const std::vector<SDL_Rect>& parts, const SDL_Rect& rect)
{
    std::int64_t held = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        for (int x = rect.x; x < rect.x + rect.w; ++x)
            held += std::ranges::any_of(parts, [&](const SDL_Rect& part) { return host::meet(part, {x, y, 1, 1}); });
    return held;
}

bool overlap(const std::vector<SDL_Rect>& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (host::meet(parts[i], parts[j]))
                return true;
    return false;
}

TEST(Region, HoldsAllThatChangedInPartsThatNeitherOverlapNorWasteMuch)
{
    // Customers all over a floor, one standing a little off the output.
    std::vector<SDL_Rect> changed;
    // Row 0 starts 20 pixels above the output, so 60 of the first rectangle's 80 remain.
    // Neighbours in a row are at least 150 apart and stay separate.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            changed.push_back({column * 200 + row * 7, row * 165 - 20, 45 + row, 80 + column});
    // Has no width and must add no part, which is why one less than the list is expected at the
    // end.
    changed.push_back({0, 0, 0, 40});
    const Region region(output, changed);
    const std::vector<SDL_Rect>& parts = region.rectangles();

    EXPECT_FALSE(overlap(parts));
    std::int64_t wanted = 0;
    for (const SDL_Rect& rect : changed) {
        const SDL_Rect within = common(rect, output);
        EXPECT_EQ(heldOf(parts, within), area(within)) << rect.x << ", " << rect.y;
        // Each is taken in whole bands, a band at most above and below it.
        wanted += std::int64_t{within.w} * (within.h + 2 * Region::bandHeight);
    }
    for (const SDL_Rect& part : parts)
        EXPECT_EQ(area(common(part, output)), area(part));
    EXPECT_LE(std::transform_reduce(parts.begin(), parts.end(), std::int64_t{0}, std::plus{}, area), wanted);
    // A customer's bands are one rectangle.
    EXPECT_EQ(parts.size(), changed.size() - 1);
}

TEST(Region, PartsOfABandCloseTogetherMergeButDistantOnesDoNot)
{
    const std::vector<SDL_Rect> changed{{10, 0, 50, 16}, {80, 0, 20, 16}, {200, 0, 20, 16}};
    const Region region(output, changed);
    EXPECT_THAT(region.rectangles(), testing::SizeIs(2));
    // The gap from 60 to 80 is taken in with the two parts beside it, while the one from 100 to
    // 200 stays free.
    EXPECT_EQ(heldOf(region.rectangles(), {10, 0, 90, 16}), 90 * 16);
    EXPECT_EQ(heldOf(region.rectangles(), {100, 0, 100, 16}), 0);
}

TEST(Region, MergesPartsSoThatWhatMayNotBeCutIsHeldWhole)
{
    Region region(output, std::vector<SDL_Rect>{{100, 100, 20, 20}, {160, 100, 20, 20}, {500, 100, 20, 20}});
    // Spans 110 to 170 across, so it cuts into the first two parts, which must become one; the
    // third, at 500, is left alone.
    const SDL_Rect turned{110, 90, 60, 60};
    EXPECT_TRUE(region.holdWhole(turned));
    // True means that the region had to change: now it holds the rectangle whole, and the next one
    // meets no part.
    EXPECT_FALSE(region.holdWhole(turned));
    EXPECT_FALSE(region.holdWhole({700, 100, 20, 20}));

    const std::vector<SDL_Rect>& parts = region.rectangles();
    const auto holding = std::ranges::find_if(parts, [&](const SDL_Rect& part) { return host::meet(part, turned); });
    ASSERT_NE(holding, parts.end());
    EXPECT_EQ(area(common(*holding, turned)), area(turned));
    EXPECT_EQ(std::ranges::count_if(parts, [&](const SDL_Rect& part) { return host::meet(part, turned); }), 1);
    EXPECT_EQ(heldOf(parts, {500, 100, 20, 20}), 400);
}

} // namespace
