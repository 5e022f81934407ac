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

} // namespace
