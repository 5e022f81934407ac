#pragma once

#include "host/Sdl.h"

namespace host {

/// Lays a picture over 32-bit opaque pixels at its own size, cut to `clip`, as SDL would but several times faster:
/// four pixels at a time, and whole runs copied where it is opaque. The picture has straight alpha; `alpha` fades it.
void blend(const SDL_Surface& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           bool blends);

} // namespace host
