#pragma once

#include "runtime/Artwork.h"

#include <string_view>

namespace runtime {

/// Where on the stage, and how, something is drawn.
struct Paint {
    Matrix toStage;
    double alpha = 1;
    /// Part of a button that is being held: a little darker.
    bool pressed = false;
};

/// What the display tree draws on.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawImage(const Image& image, const Paint& paint) = 0;
    /// One line. The anchor lies halfway up it, at the end or the middle that the style aligns.
    virtual void drawText(std::string_view line, const TextStyle& style, Point anchor, const Paint& paint) = 0;
    virtual void fillStage(Colour colour, double alpha) = 0;
    virtual double textWidth(std::string_view line, double size) = 0;
};

} // namespace runtime
