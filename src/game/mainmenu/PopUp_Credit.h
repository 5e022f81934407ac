/*
 * Shows the credits in a popup that springs in along the x axis and leaves by the opposite side on
 * "ok".
 */
#pragma once

#include "game/Popup.h"

namespace game {

class PopUp_Credit : public Popup {
public:
    PopUp_Credit()
        : Popup("mainmenu.PopUp_Credit", {Axis::x, -runtime::stageWidth, 0.4s, Ease::outElastic},
                {Axis::x, runtime::stageWidth, 0.25s})
    {
    }

    void reinitCredit() { attachUsingTween(); }

private:
    void init() override
    {
        onClick("ok_btn", [this] { removeUsingTween(); });
    }
};

} // namespace game
