#pragma once

#include "game/View.h"

namespace game {

/// Three seconds of "please wait". They run from its making for as long as it lives, on the stage or off it.
class LoaderPleaseWaitProcess : public View {
public:
    /// For whichever window is showing it by then, after `functionOnComplete`.
    static constexpr EventType EVENT_PROCESS_COMPLETE{"EVENT_PROCESS_COMPLETE"};

    explicit LoaderPleaseWaitProcess(Callback onComplete);
    ~LoaderPleaseWaitProcess() override;

    bool isWaiting() const { return end.isPending(); }

private:
    void onProcessComplete();

    Callback functionOnComplete;
    runtime::Call showProcessDone;
    runtime::Call end;
};

} // namespace game
