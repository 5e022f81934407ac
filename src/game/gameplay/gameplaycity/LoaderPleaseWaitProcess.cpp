/*
 * Times the wait with two scheduled calls, one that turns to the second frame after two seconds
 * and one that finishes after three.
 */
#include "game/gameplay/gameplaycity/LoaderPleaseWaitProcess.h"

#include "runtime/Runtime.h"

namespace game {

LoaderPleaseWaitProcess::LoaderPleaseWaitProcess(Callback onComplete)
    : View("gameplay.gameplaycity.LoaderPleaseWaitProcess"), functionOnComplete(std::move(onComplete))
{
    runtime::Scheduler& scheduler = runtime::Runtime::getInstance().scheduler;
    showProcessDone = scheduler.delayedCall(2s, [this] { gotoFrame(2); });
    end = scheduler.delayedCall(3s, [this] { onProcessComplete(); });
}

LoaderPleaseWaitProcess::~LoaderPleaseWaitProcess()
{
    // Both calls hold a bare pointer to this object, so neither may outlive it.
    showProcessDone.cancel();
    end.cancel();
}

void LoaderPleaseWaitProcess::onProcessComplete()
{
    // The transaction's own work comes first, so listeners find it done. Removal comes last,
    // because a window hears the event from its child; off the stage there is no parent to leave.
    if (functionOnComplete)
        functionOnComplete();
    raise(EVENT_PROCESS_COMPLETE);
    if (parent())
        parent()->removeChild(*this);
}

} // namespace game
