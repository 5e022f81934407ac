#pragma once

#include "game/Popup.h"

namespace game {

/// What the day will cost in each place, for the player to approve.
class PopUp_TodayStartConfirmation : public Popup {
public:
    static constexpr EventType EVENT_TODAY_PROPOSAL_IS_APPROVED{"EVENT_TODAY_PROPOSAL_IS_APPROVED"};

    PopUp_TodayStartConfirmation();

    void reinitTodayStartConfirmation();

private:
    void init() override;
};

} // namespace game
