#pragma once

#include "runtime/DisplayObject.h"

namespace runtime {

/// A run of drawn shapes, or a hit area, which is a picture that is never drawn.
class Picture : public DisplayObject {
public:
    explicit Picture(const Artwork& source) : artwork(source) {}

    /// Where it takes the pointer, at most, in its own coordinates.
    Rect box() const { return image().box; }

protected:
    void drawContent(Drawing& drawing, const Paint& paint) const override;
    Rect boundsUnder(const Matrix& matrix, When /*when*/) const override { return matrix * image().box; }
    DisplayObject* hitContent(Point point, When /*when*/) override { return image().covers(point) ? this : nullptr; }

    const Artwork& artwork;

private:
    const Image& image() const { return *artwork.images[static_cast<std::size_t>(currentFrame() - 1)]; }
};

} // namespace runtime
