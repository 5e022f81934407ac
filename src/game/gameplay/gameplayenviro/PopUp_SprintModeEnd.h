#pragma once

#include "game/Popup.h"

namespace game {

/// The result of a sprint. It asks whether to stay and look at it, so only "no" does anything.
class PopUp_SprintModeEnd : public Popup {
public:
    static constexpr EventType EVENT_BACK_TO_PLAY_STORY{"EVENT_BACK_TO_PLAY_STORY"};

    PopUp_SprintModeEnd();

    void reinitSprintModeEnd();

private:
    void init() override;
};

} // namespace game
