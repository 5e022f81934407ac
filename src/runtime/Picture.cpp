/*
 * Draws the current frame's image, unless it is a hit area or lies wholly off the stage.
 */
#include "runtime/Picture.h"

namespace runtime {

void Picture::drawContent(Drawing& drawing, const Paint& paint) const
{
    const Image& shown = image();
    if (artwork.kind != Artwork::Kind::hitArea && !(paint.toStage * shown.box).intersected(stageRect).empty())
        drawing.canvas.drawImage(shown, paint);
}

} // namespace runtime
