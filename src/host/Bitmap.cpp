#include "host/Bitmap.h"

#include "runtime/Shrink.h"
#include "runtime/TextureFile.h"

#include <algorithm>
#include <cmath>

namespace host::Bitmap {

using runtime::addShare;
using runtime::Channels;
using runtime::pack;
using runtime::TextureFile;
using runtime::unpack;

namespace {

Surface readWhole(TextureFile& source)
{
    Surface result = make(source.width(), source.height());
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
    if (width <= source.width() && height <= source.height()) {
        Surface result = make(width, height);
        runtime::shrink(source, width, height, [&result](int y) { return row(*result, y); });
        return result;
    }
    // Larger than it was baked: spread smoothly, as a graphics card would when drawing it.
    const Surface whole = readWhole(source);
    Surface result = make(width, height);
    require(SDL_SoftStretchLinear(whole.get(), nullptr, result.get(), nullptr) == 0 ? result.get() : nullptr,
            "cannot enlarge " + file.string());
    return result;
}

std::span<Uint32> row(const SDL_Surface& surface, int y)
{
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

    // First the outline's coverage alone: the shape stamped at every offset within the radius.
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            const auto strength = static_cast<Uint32>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = 0; y < shape.h && strength > 0; ++y) {
                const auto in = row(shape, y);
                const auto out = row(*result, y + margin + dy).subspan(static_cast<unsigned>(margin + dx));
                for (std::size_t x = 0; x < in.size(); ++x)
                    out[x] = std::max(out[x], (in[x] >> 24U) * strength >> 8U);
            }
        }
    }

    for (int y = 0; y < result->h; ++y)
        for (Uint32& pixel : row(*result, y))
            pixel = pixel << 24U | outlineColour;
    for (int y = 0; y < shape.h; ++y) {
        const auto in = row(shape, y);
        const auto out = row(*result, y + margin).subspan(static_cast<unsigned>(margin));
        for (std::size_t x = 0; x < in.size(); ++x) {
            const float coverage = unpack(in[x])[3] / 255;
            Channels mixed{};
            addShare(mixed, unpack(out[x]), 1 - coverage);
            addShare(mixed, unpack(colour | 255U << 24U), coverage);
            out[x] = pack(mixed);
        }
    }
    return result;
}

} // namespace host::Bitmap
