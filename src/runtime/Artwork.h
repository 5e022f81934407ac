#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

/// 0xRRGGBB
using Colour = std::uint32_t;

/// A baked texture and the shape in which it takes the pointer.
struct Image {
    static constexpr int texelsPerPixel = 2;
    static constexpr int maskCellSize = 2;

    std::string file;
    Rect box;
    /// One bit for each cell of the box, row after row; empty when all are set.
    std::string mask;

    bool covers(Point point) const;
};

enum class Align { left, centre, right };

struct TextStyle {
    double size = 0;
    Colour colour = 0;
    Colour outlineColour = 0;
    /// How far the outline reaches beyond the letters.
    double outline = 0;
    Align align = Align::left;

    auto operator<=>(const TextStyle&) const = default;
};

/// One node of a symbol: what a display object is made from. See docs/artwork.md.
struct Artwork {
    enum class Kind { clip, picture, hitArea, flipbook, text, scrim };

    static constexpr int maxFrames = 64;
    static constexpr std::uint64_t everyFrame = ~std::uint64_t{0};

    bool isOnFrame(int frame) const { return (frames >> (frame - 1) & 1U) != 0; }

    Kind kind = Kind::clip;
    std::string name;
    /// The parent's frames on which this exists, frame 1 in the lowest bit.
    std::uint64_t frames = everyFrame;
    Placement placement;
    double alpha = 1;
    bool takesPointer = true;

    // A clip has children of its own, or stands for another symbol.
    std::string className;
    const Artwork* symbol = nullptr;
    int frameCount = 1;
    std::vector<Artwork> children;

    // A picture or a hit area has one image, a flipbook one for each frame.
    std::vector<const Image*> images;
    double framesPerSecond = 0;
    bool loops = true;

    // A text field; a scrim has only the colour.
    Rect box;
    std::string text;
    TextStyle style;
    double lineHeight = 0;
    bool alignsToTop = false;
};

} // namespace runtime
