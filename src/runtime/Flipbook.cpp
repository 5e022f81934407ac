/*
 * Derives the frame from the time since the start, so no timer runs; drawing merely announces when
 * the next picture is due. A flipbook that has played to its end still counts as started, so stop
 * must come before play can show it again.
 */
#include "runtime/Flipbook.h"

#include "runtime/Runtime.h"

namespace runtime {

Flipbook::Flipbook(const Artwork& source) : Picture(source)
{
    if (source.loops)
        play();
}

void Flipbook::play()
{
    if (!startedAt)
        startedAt = Runtime::getInstance().scheduler.now();
    invalidate();
}

void Flipbook::stop()
{
    startedAt.reset();
    invalidate();
}

std::int64_t Flipbook::framesPlayed() const
{
    return startedAt ? (Runtime::getInstance().scheduler.now() - *startedAt) / frameTime() : 0;
}

int Flipbook::currentFrame() const
{
    const std::int64_t count = std::ssize(artwork.images);
    // With 4 images and 9 frames played, a loop shows 9 % 4 + 1 = 2, and a single run stays on 4.
    return static_cast<int>(artwork.loops ? framesPlayed() % count : std::min(framesPlayed(), count - 1)) + 1;
}

void Flipbook::drawContent(Drawing& drawing, const Paint& paint) const
{
    Picture::drawContent(drawing, paint);
    if (startedAt && (artwork.loops || currentFrame() < std::ssize(artwork.images)))
        drawing.changesAt(*startedAt + (framesPlayed() + 1) * frameTime());
}

} // namespace runtime
