#pragma once

#include "game/View.h"

namespace game {

/// A wait that can change pace on the way. Its progress is counted in fiftieths, and a change of pace serves the
/// fiftieth that had begun again.
class SteppedWait {
public:
    static constexpr int COUNTER_MAX_PROGRESS = 50;

    SteppedWait(View& view, Callback whenOver) : owner(view), onComplete(std::move(whenOver)) {}

    void start(Seconds length);
    /// Goes on, if it is running, at the pace of a wait of this whole length.
    void changePace(Seconds length);
    void cancel() { end.cancel(); }
    bool isRunning() const { return end.isPending(); }

private:
    void schedule(Seconds length);

    View& owner;
    Callback onComplete;
    runtime::Call end;
    std::int64_t stepsDone = 0;
    runtime::Time since{};
    runtime::Time stepLength{};
};

} // namespace game
