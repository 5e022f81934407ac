#pragma once

#include "host/Sdl.h"

namespace host {

/// Lays a picture over 32-bit opaque pixels at its own size, cut to `clip`, as SDL would but faster: four pixels at a
/// time, copied where all four are solid. The picture has straight alpha; `alpha` fades it, and without `blends` the
/// picture is copied as it is.
void blend(const SDL_Surface& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           bool blends);

/// The picture stretched to `width` by `height` and turned clockwise about its middle, on a clear picture just
/// large enough to hold it, whose middle is the same.
Surface turn(const SDL_Surface& picture, int width, int height, double degrees);

} // namespace host
