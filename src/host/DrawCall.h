#pragma once

#include "host/Region.h"
#include "host/TextureCache.h"

#include <cstdint>
#include <span>

namespace host {

/// All that decides the pixels a draw call gives, in the viewport's pixels: two calls that look alike draw the same.
/// Whatever else comes to change what a call draws belongs here too, or a frame that differs only in it is not drawn
/// again.
struct Look {
    /// Of the sprite; none for a fill.
    std::uint64_t serial;
    SDL_Rect to;
    double rotation;
    runtime::Colour colour;
    Uint8 alpha;
    Uint8 brightness;
    bool blends;
    /// Turned over left to right.
    bool mirrored;

    bool operator==(const Look&) const = default;
};

/// One draw call: its look, and what follows from it.
struct DrawCall : Look {
    /// None for a fill.
    const Sprite* sprite;
    /// All that it may touch.
    SDL_Rect reach;
    /// It gives the same pixels when it is cut short. A scaled or turned copy does not, and is drawn whole.
    bool cutsCleanly;
    /// Where its footprint lies among those of its frame: band by band, how far across its picture shows, which is
    /// all that it can change. None stands for all of its reach.
    std::uint32_t firstFootprint = 0;
    std::uint32_t footprintCount = 0;

    /// Whether it leaves nothing of what lay under it in `part`.
    bool coversAll(const SDL_Rect& part) const;
};

/// Adds to `into` the footprint of a picture drawn at `to` at its own size, whose blocks of `Sprite::blockHeight` rows
/// from the top show within `blocks`: a figure with clear space about it changes much less than its whole rectangle.
void addFootprint(const SDL_Rect& to, std::span<const RowReach> blocks, bool mirrored, std::vector<SDL_Rect>& into);

/// Where, in an output of `size`, the calls of one frame give other pixels than those of the frame `before` did.
/// A call that does not cut cleanly lies wholly inside the answer or wholly outside it. The footprints are those
/// that the calls of each frame point into.
Region changes(std::span<const DrawCall> now, std::span<const DrawCall> before, SDL_Point size,
               std::span<const SDL_Rect> footprintsNow = {}, std::span<const SDL_Rect> footprintsBefore = {});

} // namespace host
