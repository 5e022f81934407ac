#pragma once

#include "game/Popup.h"

namespace game {

/// Announces a dated update. It has a frame for each.
class PopUp_UpdatesAndNotifications : public Popup {
public:
    PopUp_UpdatesAndNotifications()
        : Popup("gameplay.updatesandnotifications.PopUp_UpdatesAndNotifications",
                {Axis::x, -floorWidth, 1s, Ease::outElastic}, {Axis::x, floorWidth, 1s})
    {
    }

    void reinitUpdatesAndNotifications(int idUpdate)
    {
        gotoFrame(idUpdate);
        attachUsingTween();
    }

private:
    void init() override
    {
        onClick("ok_btn", [this] { removeUsingTween(); });
    }
};

} // namespace game
