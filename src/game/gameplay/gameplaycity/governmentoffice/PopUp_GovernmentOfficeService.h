/*
 * A popup that slides in along x from one side and leaves towards the other. The room calls its
 * reinit method to show it, and the close button sends it away; it changes no game state.
 */
#pragma once

#include "game/Popup.h"
#include "game/gameplay/Officer.h"

namespace game {

/// A word with the receptionist.
class PopUp_GovernmentOfficeService : public Popup {
public:
    PopUp_GovernmentOfficeService()
        : Popup("gameplay.gameplaycity.governmentoffice.PopUp_GovernmentOfficeService",
                {Axis::x, -floorWidth, 0.5s, Ease::outElastic}, {Axis::x, floorWidth, 0.3s})
    {
    }

    void reinitGovernmentOfficeService() { attachUsingTween(); }

private:
    void init() override
    {
        child<Officer>("officer_mc").setProperties(Officer::ID_HEAD_GOVERNMENT, "Goverment Office CS");
        onClick("close_btn", [this] { removeUsingTween(); });
    }
};

} // namespace game
