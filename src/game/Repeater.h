#pragma once

#include "game/View.h"

namespace game {

/// A delayed call of a view that comes again and again until it is stopped.
class Repeater {
public:
    explicit Repeater(View& view) : owner(view) {}

    void start(Seconds firstDelay, Seconds interval, Callback step)
    {
        stop();
        next = owner.delayedCall(firstDelay, [this, interval, run = std::move(step)] {
            start(interval, interval, run);
            run();
        });
    }

    void stop() { next.cancel(); }

private:
    View& owner;
    runtime::Call next;
};

} // namespace game
