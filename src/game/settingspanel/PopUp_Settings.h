/*
 * Declares the popup that owns the volume objects, which are replaced at each opening, while the
 * sliders refer to them only weakly.
 */
#pragma once

#include "game/OwnerList.h"
#include "game/Popup.h"
#include "game/settingspanel/SoundVolumeObject.h"

namespace game {

/// The three volume sliders.
class PopUp_Settings : public Popup {
public:
    PopUp_Settings() : Popup("settingspanel.PopUp_Settings", {Axis::y, runtime::stageHeight, 0.5s}, {}) {}

    void reinitSettings();

private:
    void init() override;

    OwnerList<SoundVolumeObject> arrayOfSoundVolumeObjects{*this};
};

} // namespace game
