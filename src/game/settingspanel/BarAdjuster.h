#pragma once

#include "game/settingspanel/SoundVolumeObject.h"

namespace game {

/// A volume slider. A press anywhere on it brings the knob to the pointer, which it follows until the release.
class BarAdjuster : public View {
public:
    static constexpr double MINIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT = 15.4;
    static constexpr double MAXIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT = 251.75;
    static constexpr double RELATIVE_DISTANCE_OF_BAR_WITH_MOUSE_X = 310;

    void activate(SoundVolumeObject& volume);

private:
    void init() override;
    void followPointer();
    void showValue(double value);

    std::weak_ptr<SoundVolumeObject> soundVolumeObject;
    bool adjusterMousedDown = false;
};

} // namespace game
