#pragma once

#include "host/Sdl.h"

#include <span>
#include <string_view>
#include <vector>

namespace host {

/// Where a row of a picture has anything to show: from its first pixel that is not wholly clear to just past its
/// last. A clear row shows nothing from 0 to 0.
struct RowReach {
    int from;
    int to;
};

std::vector<RowReach> rowReaches(const SDL_Surface& picture);

/// A picture kept only where it shows: of each row, the texels within its reach, one row after another. Most
/// pictures that are not wholly solid are figures with clear space about them, which this leaves out.
struct ShownPart {
    static ShownPart of(const SDL_Surface& picture, std::vector<RowReach> reaches);
    /// What a picture with these reaches would take, kept so.
    static std::size_t bytesOf(std::span<const RowReach> reaches);

    /// The whole picture again, clear beyond each row's reach.
    Surface whole() const;
    std::size_t bytes() const { return bytesOf(reaches); }

    int width = 0;
    int height = 0;
    std::vector<RowReach> reaches;
    /// Where in `texels` each row's first one lies.
    std::vector<std::size_t> starts;
    std::vector<Uint32> texels;
};

/// The ways of working out a blend, which all give the same pixels. The game takes the fastest that the processor
/// runs; the others are kept so that each can be tested on any machine that runs it, and pixels compared between them.
enum class BlendPath {
    /// One pixel at a time, on any processor.
    scalar,
    /// Four at a time, with x86's 128-bit integer registers.
    sse2,
    /// Eight at a time, with x86's 256-bit ones.
    avx2,
    /// Four at a time, as `sse2` but with ARM's 128-bit registers.
    neon,
};

/// Those that this processor runs, the fastest last.
std::span<const BlendPath> blendPaths();
std::string_view nameOf(BlendPath path);
/// The one of `blendPaths()` that `name` names, or else the fastest.
BlendPath blendPathNamed(std::string_view name);
/// The fastest, unless PARVISTOK_BLEND names another that this processor runs. Chosen once.
BlendPath chosenBlendPath();

/// Lays a picture over 32-bit opaque pixels at its own size, cut to `clip`, as SDL would but faster: a few pixels at
/// a time where `path` allows, and those copied where all of them are solid. The picture has straight alpha; `alpha`
/// fades it, and without `blends` the picture is copied as it is. Given the picture's `reaches`, what lies clear
/// beyond them is not even read. A `path` that is not one of `blendPaths()` is refused with an exception. A
/// `mirrored` picture is laid on as if turned over left to right, its reaches as they were before.
void blend(const SDL_Surface& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           bool blends, std::span<const RowReach> reaches = {}, BlendPath path = chosenBlendPath(),
           bool mirrored = false);

/// As `blend` with the picture's reaches given, for a picture kept as its shown part.
void blend(const ShownPart& picture, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip, Uint8 alpha,
           BlendPath path = chosenBlendPath(), bool mirrored = false);

/// The picture stretched to `width` by `height` and turned clockwise about its middle, on a clear picture just
/// large enough to hold it, whose middle is the same.
Surface turn(const SDL_Surface& picture, int width, int height, double degrees);

} // namespace host
