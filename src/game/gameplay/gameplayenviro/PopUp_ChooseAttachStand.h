#pragma once

#include "game/Popup.h"
#include "game/gameplay/gameplayenviro/ColourPicker.h"

namespace game {

/// Chooses a stand and its colours for an empty slot. It only asks for the purchase.
class PopUp_ChooseAttachStand : public Popup {
public:
    /// With the environment, the slot, the stand and its price.
    static constexpr ZBEventType<int, int, StandLook, Gold> EVENT_BUY_A_NEW_STAND{"EVENT_BUY_A_NEW_STAND"};

    PopUp_ChooseAttachStand();

    void reinitChooseAttachStand(int enviro, int slot);

private:
    void init() override;
    void changeType(int step);
    void updateAppearance() const;
    void onClickOk();

    int idEnviro = 0;
    int idAttacherStandInItsEnviroThatWannaAttachStand = 0;
    ColourPicker picker{*this};
};

} // namespace game
