/*
 * Makes, loads and alters 32-bit surfaces, reaching their pixels through row, which hides the
 * pitch. Loading picks one of three ways by size: a plain copy, shrinking while reading, or
 * reading whole and stretching. The outline is built in two passes, first a plane of coverage
 * stamped from the shape's alpha, then the shape's colour mixed over it.
 */
#include "host/Bitmap.h"

#include "runtime/Shrink.h"
#include "runtime/TextureFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace host::Bitmap {

namespace {

constexpr std::size_t group = 16;

/// Raises `out` to `in` at `strength` / 256 wherever that is more, a whole number of groups of pixels long.
void stamp(const std::uint16_t* __restrict in, std::uint16_t* __restrict out, std::size_t length,
           std::uint16_t strength)
{
    // Whole groups are written even past the length, so it must be a multiple of 16. At strength
    // 256 an alpha of 255 stays 255, and at 128 it becomes 127.
    for (std::size_t start = 0; start < length; start += group)
        for (std::size_t x = start; x < start + group; ++x)
            out[x] = std::max(out[x], static_cast<std::uint16_t>(in[x] * strength >> 8U));
}

} // namespace

using runtime::addShare;
using runtime::Channels;
using runtime::pack;
using runtime::TextureFile;
using runtime::unpack;

namespace {

Surface readWhole(TextureFile& source)
{
    Surface result = make(source.width(), source.height());
    // The read takes no row number, so the rows have to be asked for from the top down.
    for (int y = 0; y < result->h; ++y)
        source.read(row(*result, y));
    return result;
}

} // namespace

Surface make(int width, int height)
{
    return Surface(require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                           "cannot make a picture"));
}

Surface load(const std::filesystem::path& file)
{
    TextureFile source(file);
    return readWhole(source);
}

Surface load(const std::filesystem::path& file, int width, int height)
{
    TextureFile source(file);
    if (source.width() == width && source.height() == height)
        return readWhole(source);
    // Both sides must fit: 100 by 100 asked for at 50 by 200 is stretched below, though its width
    // shrinks.
    if (width <= source.width() && height <= source.height()) {
        Surface result = make(width, height);
        runtime::shrink(source, width, height, [&result](int y) { return row(*result, y); });
        return result;
    }
    // Larger than it was baked: spread smoothly, as a graphics card would when drawing it.
    const Surface whole = readWhole(source);
    Surface result = make(width, height);
    // SDL returns 0 on success, which is turned into a pointer here, with null for failure, as
    // require expects.
    require(SDL_SoftStretchLinear(whole.get(), nullptr, result.get(), nullptr) == 0 ? result.get() : nullptr,
            "cannot enlarge " + file.string());
    return result;
}

std::span<Uint32> row(const SDL_Surface& surface, int y)
{
    // The pitch is in bytes, hence the division by 4. The span stops at the width, leaving out any
    // padding, and is writable even from a const surface.
    return {static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch / 4,
            static_cast<std::size_t>(surface.w)};
}

bool isOpaque(const SDL_Surface& surface)
{
    for (int y = 0; y < surface.h; ++y)
        if (!std::ranges::all_of(row(surface, y), [](Uint32 pixel) { return pixel >> 24U == 255; }))
            return false;
    return true;
}

void mirror(SDL_Surface& surface)
{
    for (int y = 0; y < surface.h; ++y)
        std::ranges::reverse(row(surface, y));
}

Surface outline(const SDL_Surface& shape, Uint32 colour, Uint32 outlineColour, double radius)
{
    const int margin = static_cast<int>(std::ceil(radius));
    Surface result = make(shape.w + 2 * margin, shape.h + 2 * margin);

    // First the outline's coverage alone: the shape stamped at every offset within the radius. The shape's alpha and
    // the coverage lie in planes of their own, padded to whole groups, where the stamping goes a group at a time.
    const std::size_t alphaWidth = (static_cast<std::size_t>(shape.w) + group - 1) / group * group;
    // A stamp starts at most twice the margin into its row and is alphaWidth long, so this width
    // keeps it from spilling into the next. A shape 20 wide with a margin of 2 gives 32 and 36.
    const std::size_t coverageWidth = alphaWidth + 2 * static_cast<std::size_t>(margin);
    std::vector<std::uint16_t> alphas(alphaWidth * static_cast<std::size_t>(shape.h));
    for (int y = 0; y < shape.h; ++y)
        std::ranges::transform(row(shape, y), alphas.begin() + static_cast<std::ptrdiff_t>(alphaWidth) * y,
                               [](Uint32 pixel) { return static_cast<std::uint16_t>(pixel >> 24U); });
    std::vector<std::uint16_t> coverage(coverageWidth * static_cast<std::size_t>(result->h));
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // The edge fades over one pixel. With a radius of 1.5, an offset of (1, 0) has
            // strength 256, (2, 0) has 128, and (2, 2) has 0 and is skipped.
            const auto strength =
                static_cast<std::uint16_t>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = 0; y < shape.h && strength > 0; ++y)
                stamp(alphas.data() + static_cast<std::size_t>(y) * alphaWidth,
                      coverage.data() + static_cast<std::size_t>(y + margin + dy) * coverageWidth +
                          static_cast<std::size_t>(margin + dx),
                      alphaWidth, strength);
        }
    }

    for (int y = 0; y < result->h; ++y) {
        // Found anew for each row, because a coverage row may be wider than the surface's.
        const std::uint16_t* covered = coverage.data() + static_cast<std::size_t>(y) * coverageWidth;
        // Coverage becomes the alpha by OR, so outlineColour must come with its top byte clear.
        for (Uint32& pixel : row(*result, y))
            pixel = static_cast<Uint32>(*covered++) << 24U | outlineColour;
    }
    for (int y = 0; y < shape.h; ++y) {
        const auto in = row(shape, y);
        // Shifted by the margin both ways, so that the shape lies in the middle of its outline.
        const auto out = row(*result, y + margin).subspan(static_cast<unsigned>(margin));
        for (std::size_t x = 0; x < in.size(); ++x) {
            // Where the shape is clear the outline shows alone, and where it is solid, the colour alone.
            const Uint32 alpha = in[x] >> 24U;
            if (alpha == 0 || alpha == 255) {
                out[x] = alpha == 0 ? out[x] : colour | 255U << 24U;
                continue;
            }
            // Only the shape's alpha counts, not its own colour: an alpha of 51 gives a share of
            // 0.2, leaving 0.8 to the outline.
            const float share = unpack(in[x])[3] / 255;
            Channels mixed{};
            addShare(mixed, unpack(out[x]), 1 - share);
            addShare(mixed, unpack(colour | 255U << 24U), share);
            out[x] = pack(mixed);
        }
    }
    return result;
}

} // namespace host::Bitmap
