#pragma once

#include "host/Sdl.h"

#include <span>
#include <vector>

namespace host {

/// Some parts of an output, in pixels, as rectangles that do not overlap unless merged to hold something whole. Each
/// rectangle costs a pass over everything drawn, so rows are taken together in bands, and parts of a band that lie
/// close together are merged.
class Region {
public:
    /// How many rows make a band.
    static constexpr int bandHeight = 16;
    /// Parts of one band less than this far apart are merged.
    static constexpr int nearEnough = 32;

    /// All that is `changed`, as far as it lies within `output`.
    Region(const SDL_Rect& output, std::span<const SDL_Rect> changed);

    /// Merges parts so that any that meets `rect` holds all of it, which may make parts overlap. Says whether
    /// anything was merged.
    bool holdWhole(const SDL_Rect& rect);

    /// From the top down, and from left to right within a band, until parts are merged.
    const std::vector<SDL_Rect>& rectangles() const { return parts; }

private:
    SDL_Rect bounds;
    std::vector<SDL_Rect> parts;
};

SDL_Rect unite(const SDL_Rect& one, const SDL_Rect& other);

inline bool operator==(const SDL_Rect& one, const SDL_Rect& other)
{
    return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
}

/// Whether the two have a pixel in common.
inline bool meet(const SDL_Rect& one, const SDL_Rect& other)
{
    return one.w > 0 && one.h > 0 && other.w > 0 && other.h > 0 && one.x < other.x + other.w &&
           other.x < one.x + one.w && one.y < other.y + other.h && other.y < one.y + one.h;
}

} // namespace host
