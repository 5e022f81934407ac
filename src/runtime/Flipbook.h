#pragma once

#include "runtime/Picture.h"

namespace runtime {

/// Pictures shown in turn. The frame follows from the time, so a flipbook that nobody sees costs nothing.
/// One that loops plays from its making; one that does not waits for `play`.
class Flipbook : public Picture {
public:
    explicit Flipbook(const Artwork& source);

    /// From the first frame, unless it is already playing.
    void play();
    /// Back to the first frame.
    void stop();
    int currentFrame() const override;

private:
    void drawContent(Drawing& drawing, const Paint& paint) const override;
    Time frameTime() const { return toTime(Seconds(1 / artwork.framesPerSecond)); }
    std::int64_t framesPlayed() const;

    std::optional<Time> startedAt;
};

} // namespace runtime
