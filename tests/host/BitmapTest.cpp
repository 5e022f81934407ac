#include "host/Bitmap.h"

#include <gtest/gtest.h>

namespace {

using host::Bitmap::row;

constexpr Uint32 colour = 0x204060;
constexpr Uint32 outlineColour = 0xf0e0d0;

Uint32 at(const SDL_Surface& surface, int x, int y)
{
    return row(surface, y)[static_cast<std::size_t>(x)];
}

TEST(Outline, RingsTheShapeWithASoftEdgeAndKeepsItsOwnColourWithin)
{
    // A solid square, wider than a group of the stamping, with one half-clear pixel at its top left.
    const host::Surface shape = host::Bitmap::make(19, 3);
    for (int y = 0; y < shape->h; ++y)
        for (Uint32& pixel : row(*shape, y))
            pixel = 0xff000000U | colour;
    row(*shape, 0)[0] = 0x80000000U | colour;

    const host::Surface ringed = host::Bitmap::outline(*shape, colour, outlineColour, 2);
    ASSERT_EQ(ringed->w, 23);
    ASSERT_EQ(ringed->h, 7);
    // Within the shape, its colour, laid on the outline in proportion where the shape is part clear.
    EXPECT_EQ(at(*ringed, 12, 3), 0xff000000U | colour);
    const Uint32 mixed = at(*ringed, 2, 2);
    EXPECT_EQ(mixed >> 24U, 255U);
    EXPECT_NEAR(static_cast<int>(mixed >> 16U & 255U), (0x20 + 0xf0) / 2.0, 1);
    // Two pixels out on every side, the outline, solid.
    for (const auto& [x, y] : {std::pair(0, 3), std::pair(22, 3), std::pair(12, 0), std::pair(12, 6)})
        EXPECT_EQ(at(*ringed, x, y), 0xff000000U | outlineColour) << x << ", " << y;
    // At the corners, where the nearest pixel of the shape lies farther than two, it is faint.
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(22, 6)}) {
        const Uint32 alpha = at(*ringed, x, y) >> 24U;
        EXPECT_GT(alpha, 0U);
        EXPECT_LT(alpha, 64U);
        EXPECT_EQ(at(*ringed, x, y) & 0xffffffU, outlineColour);
    }
}

TEST(Outline, ReachesFromEveryPixelOfTheShape)
{
    for (int lone = 0; lone < 19; ++lone) {
        const host::Surface shape = host::Bitmap::make(19, 1);
        row(*shape, 0)[static_cast<std::size_t>(lone)] = 0xff000000U | colour;
        const host::Surface ringed = host::Bitmap::outline(*shape, colour, outlineColour, 1);
        for (int x = 0; x < ringed->w; ++x)
            EXPECT_EQ(at(*ringed, x, 0) >> 24U == 255U, x == lone + 1) << lone << " at " << x;
    }
}

} // namespace
