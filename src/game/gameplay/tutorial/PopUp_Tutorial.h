#pragma once

#include "game/View.h"

namespace game {

/// The pages that lead through a new game. Most go on with a button; six wait for the player to do what they say.
class PopUp_Tutorial : public View {
public:
    // The game raises these at every such action, tutorial or not.
    static constexpr EventType EVENT_STATE_CLICK_HILL{"EVENT_STATE_CLICK_HILL"};
    static constexpr EventType EVENT_STATE_CLICK_ATTACHER_THE_FIRST_STAND{"EVENT_STATE_CLICK_ATTACHER_THE_FIRST_STAND"};
    static constexpr EventType EVENT_STATE_CLICK_BUY_THE_FIRST_STAND{"EVENT_STATE_CLICK_BUY_THE_FIRST_STAND"};
    static constexpr EventType EVENT_STATE_CLICK_THE_FIRST_STAND{"EVENT_STATE_CLICK_THE_FIRST_STAND"};
    static constexpr EventType EVENT_STATE_CLICK_CHANGE_THE_FIRST_GOODS{"EVENT_STATE_CLICK_CHANGE_THE_FIRST_GOODS"};
    static constexpr EventType EVENT_STATE_CLICK_THE_OK_OR_CANCEL_BUTTON_OF_POPUP_GOODS_CHOOSE{
        "EVENT_STATE_CLICK_THE_OK_OR_CANCEL_BUTTON_OF_POPUP_GOODS_CHOOSE"};

    /// The Hill's lower plot.
    static constexpr int firstStandSlot = 2;

    struct Wait {
        int page;
        EventType action;
    };

    static constexpr std::array<Wait, 6> waits{{
        {5, EVENT_STATE_CLICK_HILL},
        {10, EVENT_STATE_CLICK_ATTACHER_THE_FIRST_STAND},
        {11, EVENT_STATE_CLICK_BUY_THE_FIRST_STAND},
        {12, EVENT_STATE_CLICK_THE_FIRST_STAND},
        {14, EVENT_STATE_CLICK_CHANGE_THE_FIRST_GOODS},
        {15, EVENT_STATE_CLICK_THE_OK_OR_CANCEL_BUTTON_OF_POPUP_GOODS_CHOOSE},
    }};

    PopUp_Tutorial() : View("gameplay.tutorial.PopUp_Tutorial") {}

    /// Goes on if this is what the page waits for.
    void updateState(EventType action);
    /// Goes past the building of the first stand if the player has built it unasked.
    void catchUpWithPlayer();

private:
    void init() override;
    void advance();
    void showPage(int page);
};

} // namespace game
