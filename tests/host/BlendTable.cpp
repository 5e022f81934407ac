#include "BlendTable.h"

#include <span>

namespace blendtable {

namespace {

constexpr int targetHeight = 3;
/// Pixels on every side of the target, as many as the furthest that a clip reaches past it.
constexpr int guard = 2;

std::size_t indexOf(int x, int y, int across)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(across) + static_cast<std::size_t>(x);
}

/// One pixel as the blend lays it, worked out the slow way.
Uint32 laidOn(Uint32 over, Uint32 under, Uint32 fade)
{
    const Uint32 alpha = ((over >> 24U) * fade + 255) >> 8U;
    if (alpha == 0)
        return under;
    Uint32 result = 0xff000000U;
    for (unsigned shift = 0; shift < 24; shift += 8)
        result |= ((over >> shift & 255U) * alpha + (under >> shift & 255U) * (255 - alpha) + 255) >> 8U << shift;
    return result;
}

SDL_Surface surfaceOn(std::span<Uint32> pixels, int width, int height, int pitch)
{
    SDL_Surface made{};
    made.w = width;
    made.h = height;
    made.pitch = pitch * 4;
    made.pixels = pixels.data();
    return made;
}

/// Runs of clear texels (whose colour must not show), solid ones and part-clear ones, each long enough to fill
/// whole groups of four and eight, so that a row laid on from anywhere meets each kind of group and each edge
/// between them.
class Patches {
public:
    static constexpr int width = 240;
    static constexpr int height = 7;

    Patches()
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int phase = (x + y * 5) % 48;
                const Uint32 alpha = phase < 12 ? 0 : phase < 28 ? 255 : static_cast<Uint32>(1 + (x * 37) % 254);
                texels[indexOf(x, y, width)] = alpha << 24U | (noise(x, y + 7) & 0xffffffU);
            }
    }

    Uint32 at(int x, int y) const { return texels[indexOf(x, y, width)]; }
    SDL_Surface surface() { return surfaceOn(texels, width, height, width); }

private:
    std::vector<Uint32> texels = std::vector<Uint32>(indexOf(0, height, width));
};

bool contains(const SDL_Rect& rect, int x, int y)
{
    return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

} // namespace

Uint32 noise(int x, int y)
{
    return static_cast<Uint32>(x) * 2654435761U ^ static_cast<Uint32>(y) * 40503U ^ 0x5a000000U;
}

std::vector<Row> rows()
{
    std::vector<Row> made;
    for (const int width : {30, 37})
        for (int length = 1; length <= 27; ++length)
            for (const int left : {0, 2, width - length})
                for (const Uint8 fade : {Uint8{255}, Uint8{90}}) {
                    // On the last row, where a pixel too many would lie beyond the target's memory, and from a place
                    // in the picture that moves with the length.
                    const SDL_Point at{left - (length * 7) % (Patches::width - length), targetHeight - 1};
                    made.push_back({width, {left, targetHeight - 1, length, 1}, at, fade});
                }
    for (const Uint8 fade : {Uint8{255}, Uint8{90}})
        for (const SDL_Rect& clip :
             {SDL_Rect{28, 2, 4, 1}, SDL_Rect{-2, 0, 34, targetHeight}, SDL_Rect{0, -2, 30, targetHeight + 4}})
            made.push_back({30, clip, {-9, -2}, fade});
    return made;
}

namespace {

/// Where the pixels laid on by `path` first differ from the slow way, with `margin` pixels about the target, or -1.
int firstWrongPixelWith(const Row& row, host::BlendPath path, int margin)
{
    const int across = row.width + 2 * margin;
    const int down = targetHeight + 2 * margin;
    std::vector<Uint32> memory(indexOf(0, down, across));
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            memory[indexOf(x, y, across)] = noise(x, y);
    SDL_Surface target =
        surfaceOn(std::span(memory).subspan(indexOf(margin, margin, across)), row.width, targetHeight, across);
    Patches over;
    host::blend(over.surface(), target, row.at, row.clip, row.fade, true, {}, path);

    const SDL_Rect placed{row.at.x, row.at.y, Patches::width, Patches::height};
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x) {
            // Where the pixel lies on the target.
            const int onX = x - margin;
            const int onY = y - margin;
            const bool isLaid = contains({0, 0, row.width, targetHeight}, onX, onY) && contains(row.clip, onX, onY) &&
                                contains(placed, onX, onY);
            const Uint32 found = memory[indexOf(x, y, across)];
            // Where laid, only the colour counts, as the output is opaque; elsewhere every bit must stay.
            if (isLaid ? ((found ^ laidOn(over.at(onX - row.at.x, onY - row.at.y), noise(x, y), row.fade)) &
                          0xffffffU) != 0
                       : found != noise(x, y))
                return y * across + x;
        }
    return -1;
}

} // namespace

int firstWrongPixel(const Row& row, host::BlendPath path)
{
    const int guarded = firstWrongPixelWith(row, path, guard);
    return guarded >= 0 ? guarded : firstWrongPixelWith(row, path, 0);
}

std::string describe(const Row& row)
{
    return "width " + std::to_string(row.width) + ", clip " + std::to_string(row.clip.x) + ' ' +
           std::to_string(row.clip.y) + ' ' + std::to_string(row.clip.w) + ' ' + std::to_string(row.clip.h) + ", at " +
           std::to_string(row.at.x) + ' ' + std::to_string(row.at.y) + ", fade " + std::to_string(row.fade);
}

} // namespace blendtable
