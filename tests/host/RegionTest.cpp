#include "host/Region.h"

#include <gmock/gmock.h>

namespace {

using host::Region;

bool holds(const SDL_Rect& outer, const SDL_Rect& inner)
{
    SDL_Rect both{};
    return SDL_IntersectRect(&outer, &inner, &both) == SDL_TRUE && both.x == inner.x && both.y == inner.y &&
           both.w == inner.w && both.h == inner.h;
}

bool isHeld(const Region& region, const SDL_Rect& rect)
{
    return std::ranges::any_of(region.rectangles(), [&](const SDL_Rect& part) { return holds(part, rect); });
}

TEST(Region, ScatteredChangesStayFewAndEachIsHeldWhole)
{
    Region region;
    std::vector<SDL_Rect> added;
    // Customers all over a floor, far enough apart not to be merged for the waste alone.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            added.push_back({column * 240, row * 170, 60 + row, 90 + column});
    added.push_back({0, 0, 0, 40});
    for (const SDL_Rect& rect : added)
        region.add(rect);

    EXPECT_LE(region.rectangles().size(), Region::mostRectangles);
    for (const SDL_Rect& rect : added)
        EXPECT_TRUE(rect.w == 0 || isHeld(region, rect)) << rect.x << ", " << rect.y;
}

TEST(Region, NeighboursAndOverlapsMergeButDistantPartsDoNot)
{
    Region region;
    region.add({10, 10, 50, 50});
    region.add({40, 40, 50, 50});
    region.add({61, 10, 5, 50});
    region.add({900, 600, 20, 20});
    EXPECT_EQ(region.rectangles().size(), 2U);
    EXPECT_TRUE(isHeld(region, {10, 10, 80, 80}));
}

TEST(Region, GrowsOverWhatMayNotBeCutAndClipsToTheOutput)
{
    Region region;
    region.add({100, 100, 20, 20});
    region.add({500, 100, 20, 20});
    EXPECT_TRUE(region.growOver({110, 90, 60, 60}));
    EXPECT_FALSE(region.growOver({110, 90, 60, 60}));
    EXPECT_TRUE(isHeld(region, {100, 90, 70, 60}));
    EXPECT_TRUE(isHeld(region, {500, 100, 20, 20}));

    region.clipTo({0, 0, 510, 480});
    EXPECT_TRUE(isHeld(region, {500, 100, 10, 20}));
    EXPECT_FALSE(isHeld(region, {500, 100, 11, 20}));
    region.clipTo({0, 0, 50, 50});
    EXPECT_TRUE(region.empty());
}

} // namespace
