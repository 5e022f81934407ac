/*
 * Scales a texture down by averaging source pixels over the area each covers in the result. An
 * exact half takes a quicker path than other sizes, but both read the source row by row and write
 * a result row once its last source row is in. Colours are summed times their weight and divided
 * by the summed weight at the end, and that sum itself becomes the alpha.
 */
#include "runtime/Shrink.h"

#include <algorithm>
#include <vector>

namespace runtime {

using RowOut = std::function<std::span<std::uint32_t>(int)>;

Channels unpack(std::uint32_t pixel)
{
    const auto channel = [pixel](unsigned shift) {
        return static_cast<float>(static_cast<int>(pixel >> shift & 255U));
    };
    return {channel(0), channel(8), channel(16), channel(24)};
}

// Rounds halves up and caps at 255: 12.5 becomes 26 / 2 = 13, and 12.4 becomes 25 / 2 = 12. Going
// backwards leaves channel 0 in the lowest byte, where unpack() looks for it.
std::uint32_t pack(const Channels& channels)
{
    std::uint32_t pixel = 0;
    for (auto channel = channels.rbegin(); channel != channels.rend(); ++channel)
        pixel = pixel << 8U | static_cast<std::uint32_t>(std::min(static_cast<int>(*channel * 2 + 1) / 2, 255));
    return pixel;
}

void addShare(Channels& sum, const Channels& channels, float share)
{
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += channels[i] * share;
}

namespace {

/// A source pixel's part in a smaller row or column: it falls on one pixel, and may spill into the next.
struct Share {
    std::size_t target;
    float first;
    float spill;
};

// Measures in units where a source pixel is `to` wide and a target pixel `from` wide, so `to` must
// not exceed `from` or a pixel could span more than two targets. From 3 to 2, the pixels give 2/3
// to target 0, then 1/3 each to targets 0 and 1, then 2/3 to target 1, and each target's shares
// add up to 1.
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

void shrinkByShares(TextureFile& source, int width, int height, const RowOut& row)
{
    // Colours are weighted by their alpha, plus a trace, so that clear pixels keep the colour bled into them.
    constexpr float trace = 0.01F;
    const std::vector<Share> columns = shares(source.width(), width);
    const std::vector<Share> rows = shares(source.height(), height);
    const auto size = static_cast<std::size_t>(width) + 1;
    std::vector<std::uint32_t> pixels(columns.size());
    std::vector<Channels> line(size);
    std::vector<Channels> current(size);
    std::vector<Channels> next(size);

    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::ranges::fill(line, Channels{});
        source.read(pixels);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const Channels pixel = unpack(pixels[x]);
            // The trace also keeps the weight above zero, so the division at the end is sound
            // where every pixel is clear. Next to an opaque pixel's 255.01, a clear one's 0.01
            // hardly tints the result.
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
        // A target row is done when the next source row falls on another one, or when there is
        // none. From 3 rows to 2, row 0 waits for source row 1.
        if (y + 1 < rows.size() && rows[y + 1].target == rows[y].target)
            continue;
        const std::span<std::uint32_t> out = row(static_cast<int>(rows[y].target));
        for (std::size_t x = 0; x < out.size(); ++x) {
            const Channels& sum = current[x];
            out[x] = pack({sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]});
        }
        // What spilled over the edge is already the start of the following target row, so it
        // becomes the current sum.
        current.swap(next);
        std::ranges::fill(next, Channels{});
    }
}

/// Four floats worked on at once, each as it would be alone.
using Four = float __attribute__((vector_size(16)));

/// As `shrinkByShares` does it for a picture of exactly half the size, sum for sum, but without the shares and four
/// channels at a time.
void halve(TextureFile& source, int width, int height, const RowOut& row)
{
    // Must equal the trace in shrinkByShares, or the two paths would give different pixels.
    constexpr float trace = 0.01F;
    constexpr Four half{0.5F, 0.5F, 0.5F, 0.5F};
    const auto size = static_cast<std::size_t>(width);
    std::vector<std::uint32_t> pixels(size * 2);
    std::vector<Four> sums(size);
    const auto weighted = [](std::uint32_t texel) {
        const Channels pixel = unpack(texel);
        const float weight = pixel[3] + trace;
        return Four{pixel[0] * weight, pixel[1] * weight, pixel[2] * weight, weight};
    };
    const auto addRow = [&](bool isFirst) {
        source.read(pixels);
        for (std::size_t x = 0; x < size; ++x) {
            // The additions keep the order addShare() has there, starting from zero, so that
            // rounding comes out alike.
            const Four line = (Four{} + weighted(pixels[2 * x]) * half) + weighted(pixels[2 * x + 1]) * half;
            // The first of the two rows replaces the old sums, which saves clearing them between
            // result rows.
            sums[x] = (isFirst ? Four{} : sums[x]) + line * half;
        }
    };
    for (int y = 0; y < height; ++y) {
        addRow(true);
        addRow(false);
        const std::span<std::uint32_t> out = row(y);
        for (std::size_t x = 0; x < size; ++x) {
            const Four& sum = sums[x];
            out[x] = pack({sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]});
        }
    }
}

} // namespace

void shrink(TextureFile& source, int width, int height, const RowOut& row)
{
    // Both sides must be exactly half: 100 by 60 to 50 by 30 is halved, while 101 by 60 goes by
    // shares.
    if (source.width() == 2 * width && source.height() == 2 * height)
        halve(source, width, height, row);
    else
        shrinkByShares(source, width, height, row);
}

} // namespace runtime
