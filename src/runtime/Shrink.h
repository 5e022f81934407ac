#pragma once

#include "runtime/TextureFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace runtime {

/// A texel's blue, green, red and alpha, from 0 to 255.
using Channels = std::array<float, 4>;

Channels unpack(std::uint32_t pixel);
std::uint32_t pack(const Channels& channels);
void addShare(Channels& sum, const Channels& channels, float share);

/// Reads what is left of `source` at a size no larger, averaged over areas so that thin outlines stay even at any
/// smaller size. Colours are weighted by their alpha, plus a trace, so that clear texels keep the colour bled into
/// them. Each row of the result goes where `row(y)` says, from the top down.
void shrink(TextureFile& source, int width, int height, const std::function<std::span<std::uint32_t>(int)>& row);

} // namespace runtime
