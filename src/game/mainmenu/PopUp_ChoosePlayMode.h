#pragma once

#include "game/Popup.h"

namespace game {

/// Offers a new game, the saved one and a sprint, and asks before a new game replaces the saved one.
class PopUp_ChoosePlayMode : public Popup {
public:
    static constexpr EventType EVENT_PLAY_NEW_GAME{"EVENT_PLAY_NEW_GAME"};
    static constexpr EventType EVENT_PLAY_NEW_GAME_OVER_SAVED_DATA{"EVENT_PLAY_NEW_GAME_OVER_SAVED_DATA"};
    static constexpr EventType EVENT_PLAY_CONTINUE_GAME{"EVENT_PLAY_CONTINUE_GAME"};
    static constexpr EventType EVENT_PLAY_SPRINT_MODE{"EVENT_PLAY_SPRINT_MODE"};

    PopUp_ChoosePlayMode() : Popup("mainmenu.PopUp_ChoosePlayMode", {}, {}) {}

    void reinitChoosePlayMode();
    void showSavedGameIsDamaged() { options.setChildVisible("damagedSave_mc", true); }

private:
    void init() override;
    void onClickNewGame();
    void slideToPart(const Clip& part);

    Clip& options = child("popup_choosePlayMode_part1_mc");
    Clip& question = child("popup_choosePlayMode_part2_mc");
};

} // namespace game
