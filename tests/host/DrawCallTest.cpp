#include "host/DrawCall.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using host::DrawCall;

constexpr SDL_Point size{400, 240};

/// A plain copy of picture `serial` at `to`, at its own size.
DrawCall copy(std::uint64_t serial, SDL_Rect to)
{
    DrawCall call{};
    call.serial = serial;
    call.to = to;
    call.alpha = 255;
    call.brightness = 255;
    call.blends = true;
    call.reach = to;
    call.cutsCleanly = true;
    return call;
}

DrawCall with(DrawCall call, const std::function<void(DrawCall&)>& change)
{
    change(call);
    return call;
}

const DrawCall floor = with(copy(1, {0, 0, 400, 240}), [](DrawCall& call) { call.blends = false; });
const DrawCall crate = copy(2, {20, 20, 40, 40});
const DrawCall coin = copy(3, {300, 180, 10, 10});
/// Stretched across the top, so that it does not give the same pixels cut short.
const DrawCall banner = with(copy(4, {0, 0, 400, 100}), [](DrawCall& call) { call.cutsCleanly = false; });

struct Case {
    const char* name;
    std::vector<DrawCall> before;
    std::vector<DrawCall> now;
    /// Must be drawn again whole.
    std::vector<SDL_Rect> drawn;
    /// Must not be touched.
    std::vector<SDL_Rect> left;
};

/// Whether the parts hold every pixel of `rect`.
bool holds(const std::vector<SDL_Rect>& parts, const SDL_Rect& rect)
{
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        for (int x = rect.x; x < rect.x + rect.w; ++x)
            if (std::ranges::none_of(parts, [&](const SDL_Rect& part) { return host::meet(part, {x, y, 1, 1}); }))
                return false;
    return true;
}

TEST(Changes, DrawAgainWhereAndOnlyWhereTheCallsGiveOtherPixels)
{
    const SDL_Rect farCorner{360, 0, 40, 16};
    const std::vector<Case> cases{
        {"nothing changed", {floor, crate, coin}, {floor, crate, coin}, {}, {{0, 0, 400, 240}}},
        {"faded only",
         {floor, crate, coin},
         {floor, with(crate, [](DrawCall& call) { call.alpha = 128; }), coin},
         {crate.to},
         {farCorner, coin.to}},
        {"pressed only",
         {floor, crate},
         {floor, with(crate, [](DrawCall& call) { call.brightness = 215; })},
         {crate.to},
         {farCorner}},
        {"turned only",
         {floor, crate},
         {floor, with(crate, [](DrawCall& call) { call.rotation = 0.25; })},
         {crate.to},
         {farCorner}},
        {"copied rather than blended",
         {floor, crate},
         {floor, with(crate, [](DrawCall& call) { call.blends = false; })},
         {crate.to},
         {farCorner}},
        {"a fill of another colour",
         {floor, copy(0, crate.to)},
         {floor, with(copy(0, crate.to), [](DrawCall& call) { call.colour = 0x102030; })},
         {crate.to},
         {farCorner}},
        {"another picture in the same place", {floor, crate}, {floor, copy(9, crate.to)}, {crate.to}, {farCorner}},
        // Only one of two calls that swap places can keep its place in the order: the larger.
        {"two calls swapped", {floor, crate, coin}, {floor, coin, crate}, {coin.to}, {crate.to}},
        {"the same picture moved",
         {floor, crate, coin},
         {floor,
          with(crate,
               [](DrawCall& call) {
                   call.to = call.reach = {200, 100, 40, 40};
               }),
          coin},
         {crate.to, {200, 100, 40, 40}},
         {farCorner, coin.to}},
        {"a call gone", {floor, crate, coin}, {floor, coin}, {crate.to}, {farCorner, coin.to}},
        {"a call added", {floor, coin}, {floor, crate, coin}, {crate.to}, {farCorner, coin.to}},
        // Changes at either end of a stretched copy, far apart: it is drawn again whole, but nothing below it.
        {"a stretched copy across two changed parts",
         {floor, banner, copy(5, {10, 10, 8, 8}), copy(6, {380, 80, 8, 8})},
         {floor, banner, copy(5, {12, 10, 8, 8}), copy(6, {380, 82, 8, 8})},
         {banner.reach},
         {{0, 112, 400, 128}}},
        {"a plain copy across two changed parts",
         {floor, with(banner, [](DrawCall& call) { call.cutsCleanly = true; }), copy(5, {10, 10, 8, 8}),
          copy(6, {380, 80, 8, 8})},
         {floor, with(banner, [](DrawCall& call) { call.cutsCleanly = true; }), copy(5, {12, 10, 8, 8}),
          copy(6, {380, 82, 8, 8})},
         {{10, 10, 10, 8}, {380, 80, 8, 10}},
         {{100, 40, 200, 20}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<SDL_Rect> parts = host::changes(test.now, test.before, size).rectangles();
        for (const SDL_Rect& rect : test.drawn)
            EXPECT_TRUE(holds(parts, rect)) << rect.x << ", " << rect.y << " " << rect.w << " x " << rect.h;
        for (const SDL_Rect& rect : test.left)
            EXPECT_TRUE(std::ranges::none_of(parts, [&](const SDL_Rect& part) { return host::meet(part, rect); }))
                << rect.x << ", " << rect.y << " " << rect.w << " x " << rect.h;
    }
}

TEST(Changes, AFigureThatMovesChangesOnlyWhereItShowsBandByBand)
{
    // A figure 100 across and 48 down that shows only in a column on its left, and in its last block of rows only on
    // its right, turned over or not, moved down four rows: the clear space between is never drawn again.
    const std::vector<host::RowReach> blocks{{4, 12}, {4, 12}, {80, 90}};
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as it is");
        const auto figure = [&](int top) {
            DrawCall call = with(copy(7, {100, top, 100, 48}), [&](DrawCall& made) { made.mirrored = mirrored; });
            return call;
        };
        std::vector<SDL_Rect> before;
        std::vector<SDL_Rect> now;
        host::addFootprint(figure(16).to, blocks, mirrored, before);
        host::addFootprint(figure(20).to, blocks, mirrored, now);
        const auto pointing = [](DrawCall call, const std::vector<SDL_Rect>& footprints) {
            call.footprintCount = static_cast<std::uint32_t>(footprints.size());
            return call;
        };
        const std::vector<DrawCall> was{floor, pointing(figure(16), before)};
        const std::vector<DrawCall> is{floor, pointing(figure(20), now)};
        const std::vector<SDL_Rect> parts = host::changes(is, was, size, now, before).rectangles();
        const auto across = [mirrored](int from, int to) {
            return mirrored ? SDL_Point{200 - to, 200 - from} : SDL_Point{100 + from, 100 + to};
        };
        const SDL_Point column = across(4, 12);
        const SDL_Point foot = across(80, 90);
        EXPECT_TRUE(holds(parts, {column.x, 16, column.y - column.x, 36}));
        EXPECT_TRUE(holds(parts, {foot.x, 52, foot.y - foot.x, 16}));
        const SDL_Point clear = across(12, 80);
        EXPECT_TRUE(std::ranges::none_of(parts, [&](const SDL_Rect& part) {
            return host::meet(part, {clear.x, 16, clear.y - clear.x, 52});
        }));
    }
}

} // namespace
