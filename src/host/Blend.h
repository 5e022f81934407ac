#pragma once

#include "host/Sdl.h"

#include <span>
#include <vector>

namespace host {

/// Where a row of a picture has anything to show: from its first pixel that is not wholly clear to just past its
/// last. A clear row shows nothing from 0 to 0.
struct RowReach {
    int from;
    int to;
};

std::vector<RowReach> rowReaches(const SDL_Surface& picture);

/// Lays a picture over 32-bit opaque pixels at its own size, cut to `clip`, as SDL would but faster: four pixels at a
/// time, copied where all four are solid. The picture has straight alpha; `alpha` fades it, and without `blends` the
/// picture is copied as it is. Given the picture's `reaches`, what lies clear beyond them is not even read.
void blend(const SDL_Surface& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           bool blends, std::span<const RowReach> reaches = {});

/// The picture stretched to `width` by `height` and turned clockwise about its middle, on a clear picture just
/// large enough to hold it, whose middle is the same.
Surface turn(const SDL_Surface& picture, int width, int height, double degrees);

} // namespace host
