#pragma once

#include "game/View.h"

namespace game {

/// The screen between places. It only reports the player's choice.
class TownMap : public View {
public:
    /// With the place.
    static constexpr ZBEventType<int> EVENT_GOTO_OTHER_SCENE{"EVENT_GOTO_OTHER_SCENE"};
    static constexpr EventType EVENT_GO_TO_MAIN_MENU{"EVENT_GO_TO_MAIN_MENU"};

    TownMap() : View("gameplay.gameplaycity.TownMap") {}

    /// Locks or opens the town centre, as the game now stands.
    void show() const;

private:
    void init() override;
    void onClickPlace(int button);
};

} // namespace game
