#pragma once

#include "runtime/DisplayObject.h"

namespace runtime {

/// A colour over the whole stage that takes the pointer, however its parent slides. It adds nothing to its
/// parent's bounds.
class Scrim : public DisplayObject {
public:
    explicit Scrim(Colour fill) : colour(fill) {}

private:
    void drawContent(Drawing& drawing, const Paint& paint) const override
    {
        drawing.canvas.fillStage(colour, paint.alpha);
    }

    Rect boundsUnder(const Matrix& /*matrix*/, When /*when*/) const override { return {}; }
    DisplayObject* hitContent(Point /*point*/, When /*when*/) override { return this; }

    Colour colour;
};

} // namespace runtime
