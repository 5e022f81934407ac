#pragma once

#include "host/Sdl.h"

#include <filesystem>
#include <span>

/// Work on 32-bit ARGB surfaces with straight alpha.
namespace host::Bitmap {

Surface make(int width, int height);
Surface load(const std::filesystem::path& file);
/// At any size. It shrinks as it is read, so that the full size is never in memory.
Surface load(const std::filesystem::path& file, int width, int height);

std::span<Uint32> row(const SDL_Surface& surface, int y);
bool isOpaque(const SDL_Surface& surface);
void mirror(SDL_Surface& surface);

/// Lays a shape of one colour over its own outline. The result is larger by `radius`, rounded up, on every side.
Surface outline(const SDL_Surface& shape, Uint32 colour, Uint32 outlineColour, double radius);

} // namespace host::Bitmap
