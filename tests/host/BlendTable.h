#pragma once

#include "host/Blend.h"

#include <string>
#include <vector>

/// Rows laid on by the blend, each checked pixel by pixel against the slow way, with nothing of SDL's but its types,
/// so that the same table also runs on a processor for which there is no SDL to link.
namespace blendtable {

/// A colour and alpha for each place, in no pattern that the blend's groups of pixels could follow.
Uint32 noise(int x, int y);

struct Row {
    /// Of the target, which is three pixels high.
    int width;
    SDL_Rect clip;
    SDL_Point at;
    Uint8 fade;
};

/// Every length of row up to a few groups of eight, from the left, from within and up to the right edge; and
/// clips that reach past the target's edges.
std::vector<Row> rows();

/// Where the pixels laid on by `path` first differ from the slow way, or -1. Each row is laid on twice: with guard
/// pixels on every side of the target, in memory that is not its own, which must stay as they were; and in memory that
/// ends with the target's last pixel, where the sanitizers see any read past it. The place counts from the top left
/// of the first memory that shows a wrong pixel, guards included.
int firstWrongPixel(const Row& row, host::BlendPath path);

std::string describe(const Row& row);

} // namespace blendtable
