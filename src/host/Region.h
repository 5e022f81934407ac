#pragma once

#include "host/Sdl.h"

#include <vector>

namespace host {

/// Some parts of an output, in pixels, as a few rectangles. Parts that lie close together are merged, since each
/// rectangle costs a pass over everything drawn.
class Region {
public:
    /// Beyond this, the two rectangles that waste least when merged are merged.
    static constexpr std::size_t mostRectangles = 16;

    void add(const SDL_Rect& rect);
    /// Grows each rectangle that meets `rect` until it holds all of it.
    bool growOver(const SDL_Rect& rect);
    void clipTo(const SDL_Rect& bounds);
    bool meets(const SDL_Rect& rect) const;

    const std::vector<SDL_Rect>& rectangles() const { return parts; }
    bool empty() const { return parts.empty(); }

private:
    std::vector<SDL_Rect> parts;
};

SDL_Rect unite(const SDL_Rect& one, const SDL_Rect& other);
bool meet(const SDL_Rect& one, const SDL_Rect& other);

} // namespace host
