#include "host/Bitmap.h"

#include "runtime/TextureFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace host::Bitmap {

using runtime::TextureFile;

namespace {

/// Blue, green, red and alpha.
using Channels = std::array<float, 4>;

Channels unpack(Uint32 pixel)
{
    const auto channel = [pixel](unsigned shift) {
        return static_cast<float>(static_cast<int>(pixel >> shift & 255U));
    };
    return {channel(0), channel(8), channel(16), channel(24)};
}

Uint32 pack(const Channels& channels)
{
    Uint32 pixel = 0;
    for (auto channel = channels.rbegin(); channel != channels.rend(); ++channel)
        pixel = pixel << 8U | static_cast<Uint32>(std::min(static_cast<int>(*channel * 2 + 1) / 2, 255));
    return pixel;
}

void addShare(Channels& sum, const Channels& channels, float share)
{
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += channels[i] * share;
}

/// A source pixel's part in a smaller row or column: it falls on one pixel, and may spill into the next.
struct Share {
    std::size_t target;
    float first;
    float spill;
};

std::vector<Share> shares(int from, int to)
{
    std::vector<Share> result;
    for (int i = 0; i < from; ++i) {
        const int target = i * to / from;
        const int within = std::min(to, (target + 1) * from - i * to);
        result.push_back({static_cast<std::size_t>(target), static_cast<float>(within) / static_cast<float>(from),
                          static_cast<float>(to - within) / static_cast<float>(from)});
    }
    return result;
}

/// Averages over areas, so that thin outlines stay even at any smaller size.
Surface shrink(TextureFile& source, int width, int height)
{
    // Colours are weighted by their alpha, plus a trace, so that clear pixels keep the colour bled into them.
    constexpr float trace = 0.01F;
    const std::vector<Share> columns = shares(source.width(), width);
    const std::vector<Share> rows = shares(source.height(), height);
    const auto size = static_cast<std::size_t>(width) + 1;
    std::vector<Uint32> pixels(columns.size());
    std::vector<Channels> line(size);
    std::vector<Channels> current(size);
    std::vector<Channels> next(size);

    Surface result = make(width, height);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::ranges::fill(line, Channels{});
        source.read(pixels);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const Channels pixel = unpack(pixels[x]);
            const float weight = pixel[3] + trace;
            const Channels weighted{pixel[0] * weight, pixel[1] * weight, pixel[2] * weight, weight};
            addShare(line[columns[x].target], weighted, columns[x].first);
            if (columns[x].spill > 0)
                addShare(line[columns[x].target + 1], weighted, columns[x].spill);
        }
        for (std::size_t x = 0; x < size; ++x) {
            addShare(current[x], line[x], rows[y].first);
            addShare(next[x], line[x], rows[y].spill);
        }
        if (y + 1 < rows.size() && rows[y + 1].target == rows[y].target)
            continue;
        const auto out = row(*result, static_cast<int>(rows[y].target));
        for (std::size_t x = 0; x < out.size(); ++x) {
            const Channels& sum = current[x];
            out[x] = pack({sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]});
        }
        current.swap(next);
        std::ranges::fill(next, Channels{});
    }
    return result;
}

/// Four floats worked on at once, each as it would be alone.
using Four = float __attribute__((vector_size(16)));

/// As `shrink` does it for a picture of exactly half the size, sum for sum, but without the shares and four channels
/// at a time.
Surface halve(TextureFile& source, int width, int height)
{
    constexpr float trace = 0.01F;
    constexpr Four half{0.5F, 0.5F, 0.5F, 0.5F};
    const auto size = static_cast<std::size_t>(width);
    std::vector<Uint32> pixels(size * 2);
    std::vector<Four> sums(size);
    const auto weighted = [](Uint32 texel) {
        const Channels pixel = unpack(texel);
        const float weight = pixel[3] + trace;
        return Four{pixel[0] * weight, pixel[1] * weight, pixel[2] * weight, weight};
    };
    const auto addRow = [&](bool isFirst) {
        source.read(pixels);
        for (std::size_t x = 0; x < size; ++x) {
            const Four line = (Four{} + weighted(pixels[2 * x]) * half) + weighted(pixels[2 * x + 1]) * half;
            sums[x] = (isFirst ? Four{} : sums[x]) + line * half;
        }
    };
    Surface result = make(width, height);
    for (int y = 0; y < height; ++y) {
        addRow(true);
        addRow(false);
        const auto out = row(*result, y);
        for (std::size_t x = 0; x < size; ++x) {
            const Four& sum = sums[x];
            out[x] = pack({sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]});
        }
    }
    return result;
}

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
    if (source.width() == 2 * width && source.height() == 2 * height)
        return halve(source, width, height);
    if (width <= source.width() && height <= source.height())
        return shrink(source, width, height);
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
