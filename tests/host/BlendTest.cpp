/*
 * Checks the blend on each path that the processor can run, against SDL's own blit, against the
 * table of exact rows and against other ways of laying on the same picture. Most tests make a
 * picture by formula, lay it on two equal backgrounds in two ways and ask for the largest
 * difference between the results, which must be 0 unless SDL's rounding is involved. The last test
 * is about turning a picture and uses no path.
 */
#include "host/Blend.h"
#include "host/Bitmap.h"

#include "BlendTable.h"

#include <gmock/gmock.h>

#include <cstring>
#include <ostream>
#include <stdexcept>

namespace host {

// GoogleTest finds this through the namespace of the argument, so it has to be in host. Failures
// then show the path's name and not a bare value.
void PrintTo(BlendPath path, std::ostream* out)
{
    *out << nameOf(path);
}

} // namespace host

namespace {

using host::BlendPath;
using host::Surface;

/// Every alpha against a spread of colours, in rows that are not a whole number of groups of four.
Surface picture()
{
    // 259 is 256 + 3: each row runs through alphas 0 to 255 and then has 0, 1 and 2 again, which
    // leaves three pixels after 64 groups of four.
    Surface made = host::Bitmap::make(259, 7);
    for (int y = 0; y < made->h; ++y) {
        for (int x = 0; x < made->w; ++x) {
            const int alpha = x % 256;
            const int red = (x * 37 + y * 11) % 256;
            const int green = (x * 13 + y * 97) % 256;
            const int blue = 255 - alpha;
            // The pitch is in bytes and a pixel takes four, hence the division.
            static_cast<Uint32*>(made->pixels)[y * made->pitch / 4 + x] =
                static_cast<Uint32>(alpha) << 24U | static_cast<Uint32>(red << 16 | green << 8 | blue);
        }
    }
    return made;
}

Surface background(int width, int height)
{
    // The format has no alpha, so the top byte of a pixel means nothing. The colours depend on the
    // place alone, so two calls with the same size give equal surfaces, and a fresh one can stand
    // for the state before drawing.
    Surface made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<Uint32*>(made->pixels)[y * made->pitch / 4 + x] =
                static_cast<Uint32>((x * 7 + y) % 256 << 16 | (x * 3) % 256 << 8 | (y * 29) % 256);
    return made;
}

int largestDifference(const SDL_Surface& one, const SDL_Surface& other)
{
    // The result is the worst single channel: 0x204060 against 0x204463 gives 4, from green. The
    // unused top byte is left out. The size is taken from the first surface, so the other must be
    // at least as large, though each is read by its own pitch.
    int largest = 0;
    for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
            const Uint32 a = static_cast<const Uint32*>(one.pixels)[y * one.pitch / 4 + x];
            const Uint32 b = static_cast<const Uint32*>(other.pixels)[y * other.pitch / 4 + x];
            for (unsigned shift = 0; shift < 24; shift += 8)
                largest = std::max(largest,
                                   std::abs(static_cast<int>(a >> shift & 255U) - static_cast<int>(b >> shift & 255U)));
        }
    }
    return largest;
}

/// Each test runs on every path that this processor can run, as the game might be given any of them.
class BlendBy : public testing::TestWithParam<BlendPath> {};

// GoogleTest takes only letters, digits and underscores in these names, and each must be
// different.
INSTANTIATE_TEST_SUITE_P(EveryPath, BlendBy, testing::ValuesIn(host::blendPaths().begin(), host::blendPaths().end()),
                         [](const testing::TestParamInfo<BlendPath>& path) { return std::string(nameOf(path.param)); });

TEST_P(BlendBy, AgreesWithSdlAtEveryAlphaAndFadeAndStaysWithinItsClip)
{
    const Surface over = picture();
    for (const Uint8 fade : {Uint8{255}, Uint8{128}, Uint8{3}}) {
        SCOPED_TRACE(static_cast<int>(fade));
        const Surface ours = background(300, 20);
        const Surface theirs = background(300, 20);
        // The picture lies at x = 3, so this clip cuts off its first two columns.
        const SDL_Rect clip{5, 2, 280, 18};
        host::blend(*over, *ours, {3, 4}, clip, fade, true, {}, GetParam());

        // These settings stay on the picture, so the fade is set anew on each round. Our blend
        // gets its fade as an argument.
        SDL_SetSurfaceBlendMode(over.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(over.get(), fade);
        SDL_SetClipRect(theirs.get(), &clip);
        // SDL writes the clipped rectangle back into this one, so it is made afresh for each blit.
        SDL_Rect to{3, 4, over->w, over->h};
        SDL_BlitSurface(over.get(), nullptr, theirs.get(), &to);
        // SDL rounds a little differently, but never by more than this, and leaves the same pixels alone.
        EXPECT_LE(largestDifference(*ours, *theirs), 3);

        const Surface untouched = background(300, 20);
        // The two rows above the clip. Only the height is used, since the comparison runs over
        // whole rows of memory.
        SDL_Rect outside{0, 0, 300, 2};
        for (const SDL_Surface* result : {ours.get(), theirs.get()})
            EXPECT_EQ(
                std::memcmp(result->pixels, untouched->pixels, static_cast<std::size_t>(outside.h * result->pitch)), 0);
    }
}

TEST(Blend, OpaqueCopyIsExact)
{
    const Surface over = picture();
    const Surface ours = background(300, 20);
    // Without blending, alpha plays no part: even texels with alpha 0 must arrive with their
    // colour, which is why a picture with every alpha is used.
    host::blend(*over, *ours, {0, 0}, {0, 0, 300, 20}, 255, false);
    for (int y = 0; y < over->h; ++y)
        for (int x = 0; x < over->w; ++x)
            EXPECT_EQ(static_cast<const Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] & 0xffffffU,
                      host::Bitmap::row(*over, y)[static_cast<std::size_t>(x)] & 0xffffffU);
}

TEST_P(BlendBy, EveryRowLengthPlaceAndClipGivesEachPixelExactlyAndTouchesNothingElse)
{
    // The table has 2 widths, 27 lengths, 3 places and 2 fades, which is 324 rows, and 6 more for
    // the clips: 330 in all. The assertion stops at the first wrong one, so a broken path gives
    // one message and not hundreds.
    for (const blendtable::Row& row : blendtable::rows())
        ASSERT_EQ(blendtable::firstWrongPixel(row, GetParam()), -1) << blendtable::describe(row);
}

TEST_P(BlendBy, WhatLiesBeyondARowsReachIsLeftAloneAsIfDrawn)
{
    // Rows clear at either end by different amounts, one wholly clear and one clear only within.
    Surface over = host::Bitmap::make(40, 5);
    for (int y = 0; y < over->h; ++y)
        for (int x = 0; x < over->w; ++x) {
            // Row 1 shows 3 to 38, row 3 shows 9 to 36, and row 4 shows 12 to 35 with a gap from
            // 16 to 30. The clear texels are white, so they would be noticed if they were laid on.
            const bool shown = y != 2 && x >= y * 3 && x < over->w - y && (y != 4 || x < 16 || x > 30);
            host::Bitmap::row(*over, y)[static_cast<std::size_t>(x)] =
                shown ? 0x80000000U | static_cast<Uint32>(x * 6 << 8 | y * 50) : 0x00ffffffU;
        }
    const std::vector<host::RowReach> reaches = host::rowReaches(*over);
    ASSERT_EQ(reaches.size(), 5U);
    EXPECT_EQ(reaches[0].from, 0);
    EXPECT_EQ(reaches[0].to, 40);
    EXPECT_EQ(reaches[1].from, 3);
    EXPECT_EQ(reaches[1].to, 39);
    // A reach ends one past its last shown pixel. For a clear row only the empty length is
    // checked, as its place does not matter.
    EXPECT_EQ(reaches[2].to - reaches[2].from, 0);
    // The gap within row 4 does not split its reach, which runs from the first shown pixel to the
    // last.
    EXPECT_EQ(reaches[4].from, 12);
    EXPECT_EQ(reaches[4].to, 36);

    // The second clip starts inside the picture, at its column 2 and row 1, so the reaches have to
    // be cut as well.
    for (const SDL_Rect& clip : {SDL_Rect{0, 0, 60, 20}, SDL_Rect{9, 3, 20, 4}}) {
        const Surface plain = background(60, 20);
        const Surface reached = background(60, 20);
        host::blend(*over, *plain, {7, 2}, clip, 200, true, {}, GetParam());
        host::blend(*over, *reached, {7, 2}, clip, 200, true, reaches, GetParam());
        EXPECT_EQ(largestDifference(*plain, *reached), 0);
    }
}

TEST_P(BlendBy, AMirroredPictureIsLaidOnAsThePictureTurnedOver)
{
    // A figure off the middle, as a customer who faces the other way, laid on whole, by its reaches, as its shown part
    // and copied as it is, each cut by clips that take either side and rows shorter than eight.
    Surface over = host::Bitmap::make(37, 6);
    for (int y = 0; y < over->h; ++y)
        for (int x = 0; x < over->w; ++x) {
            // Row 0 shows 0 to 19 and row 5 shows 10 to 34 of 37 columns, so no row is its own
            // mirror image and a turn left out would be seen.
            const bool shown = x >= y * 2 && x < 20 + y * 3;
            host::Bitmap::row(*over, y)[static_cast<std::size_t>(x)] =
                shown ? static_cast<Uint32>(90 + x * 4) << 24U | (blendtable::noise(x, y) & 0xffffffU) : 0x00ffffffU;
        }
    const Surface turnedOver(SDL_DuplicateSurface(over.get()));
    host::Bitmap::mirror(*turnedOver);
    // Taken from the picture before it is turned, so the blend has to turn the reaches too: row 5
    // reaches from 10 to 35, which becomes 2 to 27.
    const std::vector<host::RowReach> reaches = host::rowReaches(*over);
    const host::ShownPart part = host::ShownPart::of(*over, reaches);
    for (const SDL_Rect& clip : {SDL_Rect{0, 0, 60, 20}, SDL_Rect{9, 3, 20, 4}, SDL_Rect{30, 0, 5, 20}}) {
        const Surface expected = background(60, 20);
        host::blend(*turnedOver, *expected, {7, 2}, clip, 200, true, {}, GetParam());
        // Way 0 lays on the whole picture, way 1 uses its reaches and way 2 its shown part.
        for (const int way : {0, 1, 2}) {
            const Surface laid = background(60, 20);
            if (way == 2)
                host::blend(part, *laid, {7, 2}, clip, 200, GetParam(), true);
            else
                host::blend(*over, *laid, {7, 2}, clip, 200, true,
                            way == 1 ? std::span(reaches) : std::span<const host::RowReach>{}, GetParam(), true);
            EXPECT_EQ(largestDifference(*expected, *laid), 0) << "way " << way;
        }
        const Surface copied = background(60, 20);
        const Surface mirroredCopy = background(60, 20);
        host::blend(*turnedOver, *copied, {7, 2}, clip, 255, false, {}, GetParam());
        host::blend(*over, *mirroredCopy, {7, 2}, clip, 255, false, {}, GetParam(), true);
        EXPECT_EQ(largestDifference(*copied, *mirroredCopy), 0);
    }
}

TEST_P(BlendBy, APictureKeptOnlyWhereItShowsIsSmallerAndLaidOnTheSame)
{
    // A figure: clear about it by different amounts on each row, and a row clear throughout.
    Surface over = host::Bitmap::make(40, 9);
    std::size_t shownCount = 0;
    for (int y = 0; y < over->h; ++y)
        for (int x = 0; x < over->w; ++x) {
            // Row y shows 5 + 4y texels about column 20, from 5 in row 0 to 37 in row 8. Without
            // row 4 that makes 168 of the 360.
            const bool shown = y != 4 && std::abs(x - 20) < 3 + y * 2;
            shownCount += shown ? 1 : 0;
            host::Bitmap::row(*over, y)[static_cast<std::size_t>(x)] =
                shown ? static_cast<Uint32>(60 + x * 4) << 24U | (blendtable::noise(x, y) & 0xffffffU) : 0x00ffffffU;
        }
    const host::ShownPart part = host::ShownPart::of(*over, host::rowReaches(*over));
    EXPECT_EQ(part.texels.size(), shownCount);
    // The limit is three fifths of the full 1440 bytes, which is 864. The 168 texels take 672 at
    // four bytes each, and the remaining 192 allow for what is kept about the rows.
    EXPECT_LT(part.bytes(), std::size_t{40} * 9 * 4 * 3 / 5);
    // The last clip ends just before x = 7, where the picture begins, so with it neither way may
    // draw anything.
    for (const SDL_Rect& clip : {SDL_Rect{0, 0, 60, 20}, SDL_Rect{14, 3, 9, 4}, SDL_Rect{-5, -5, 12, 30}}) {
        const Surface whole = background(60, 20);
        const Surface shown = background(60, 20);
        host::blend(*over, *whole, {7, 2}, clip, 170, true, host::rowReaches(*over), GetParam());
        host::blend(part, *shown, {7, 2}, clip, 170, GetParam());
        EXPECT_EQ(largestDifference(*whole, *shown), 0);
    }
    // Made whole again, it is clear wherever it was clear.
    const Surface again = part.whole();
    for (int y = 0; y < over->h; ++y)
        for (int x = 0; x < over->w; ++x) {
            const Uint32 was = host::Bitmap::row(*over, y)[static_cast<std::size_t>(x)];
            // The colour of a clear texel is not kept: the white ones come back as 0.
            ASSERT_EQ(host::Bitmap::row(*again, y)[static_cast<std::size_t>(x)], was >> 24U == 0 ? 0 : was)
                << x << ", " << y;
        }
}

TEST(Blend, IsByTheNamedPathOrElseTheFastestAndNeverByOneThatThisProcessorLacks)
{
    const auto paths = host::blendPaths();
    ASSERT_EQ(paths.front(), BlendPath::scalar);
    // A path's name must lead back to that same path, and a name that is not known gives the last
    // in the list.
    for (const BlendPath path : paths)
        EXPECT_EQ(host::blendPathNamed(nameOf(path)), path);
    for (const char* name : {"", "fastest", "SSE2"})
        EXPECT_EQ(host::blendPathNamed(name), paths.back()) << name;

    const Surface over = picture();
    const Surface under = background(20, 20);
    // SSE2 and NEON belong to different kinds of processor, so at least one of these paths is
    // always lacking. Asked for by name, such a path gives way to the last one; asked for
    // directly, it throws.
    for (const BlendPath path : {BlendPath::scalar, BlendPath::sse2, BlendPath::avx2, BlendPath::neon})
        if (std::ranges::find(paths, path) == paths.end()) {
            EXPECT_EQ(host::blendPathNamed(nameOf(path)), paths.back());
            EXPECT_THROW(host::blend(*over, *under, {0, 0}, {0, 0, 20, 20}, 255, true, {}, path),
                         std::invalid_argument);
        }
}

} // namespace

namespace {

/// The opaque pixels of a picture, from the top left, by colour.
std::vector<Uint32> opaqueColours(const SDL_Surface& surface)
{
    // Part-clear pixels are passed over, so the soft edge of a turned picture does not count. Only
    // the order of the colours is kept, not their places.
    std::vector<Uint32> found;
    for (int y = 0; y < surface.h; ++y)
        for (const Uint32 pixel : host::Bitmap::row(surface, y))
            if (pixel >> 24U == 255)
                found.push_back(pixel & 0xffffffU);
    return found;
}

TEST(Turn, TurnsClockwiseAboutTheMiddleWithoutBlurringWholeTexels)
{
    constexpr Uint32 red = 0xff0000;
    constexpr Uint32 green = 0x00ff00;
    constexpr Uint32 blue = 0x0000ff;
    constexpr Uint32 white = 0xffffff;
    const Surface square = host::Bitmap::make(2, 2);
    // The square reads red, green above blue, white. A quarter turn clockwise takes red to the top
    // right, which gives blue, red above white, green.
    for (const auto& [x, y, colour] :
         {std::tuple(0, 0, red), std::tuple(1, 0, green), std::tuple(0, 1, blue), std::tuple(1, 1, white)})
        host::Bitmap::row(*square, y)[static_cast<std::size_t>(x)] = 0xff000000U | colour;

    struct Row {
        double degrees;
        std::vector<Uint32> colours;
    };
    for (const Row& row : {Row{0, {red, green, blue, white}}, Row{90, {blue, red, white, green}},
                           Row{180, {white, blue, green, red}}, Row{-90, {green, white, red, blue}}}) {
        SCOPED_TRACE(row.degrees);
        const Surface turned = host::turn(*square, 2, 2, row.degrees);
        // The square's middle lies between two pixels, and an even width puts the middle of the
        // result between two as well, so each texel can land whole.
        EXPECT_EQ(turned->w % 2, 0);
        // Exactly four opaque pixels are expected. A blurred texel would lose its full alpha or
        // mix its colour with a neighbour's, and either would fail here.
        EXPECT_THAT(opaqueColours(*turned), testing::ElementsAreArray(row.colours));
    }
}

} // namespace
