/*
 * Keeps one delayed call going at a changeable pace: whole steps already served are banked in
 * stepsDone, and the call is set again for the rest.
 */
#include "game/gameplay/gameplayenviro/SteppedWait.h"

#include "runtime/Runtime.h"

namespace game {

void SteppedWait::start(Seconds length)
{
    stepsDone = 0;
    schedule(length);
}

void SteppedWait::changePace(Seconds length)
{
    if (!isRunning())
        return;
    // For a 10s wait a step is 0.2s, so 3.1s banks 15 steps. This comes before schedule, which
    // overwrites since and stepLength.
    stepsDone += (runtime::Runtime::getInstance().scheduler.now() - since) / stepLength;
    schedule(length);
}

void SteppedWait::schedule(Seconds length)
{
    cancel();
    since = runtime::Runtime::getInstance().scheduler.now();
    stepLength = runtime::toTime(length / COUNTER_MAX_PROGRESS);
    end = owner.delayedCall(length * (COUNTER_MAX_PROGRESS - stepsDone) / COUNTER_MAX_PROGRESS, onComplete);
}

} // namespace game
