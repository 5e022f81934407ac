#pragma once

#include "game/View.h"

namespace game {

/// The volume that a slider sets. It draws nothing, and stands in the display so that its changes can bubble.
class SoundVolumeObject : public View {
public:
    static constexpr ZBEventType<const SoundVolumeObject&> EVENT_SCALE_VALUE_CHANGED{"SoundVolumeObjectEvent_1"};

    explicit SoundVolumeObject(std::string_view group) : idName(group) {}

    double getScaleValue() const { return scaleValue; }

    void setScaleValue(double value)
    {
        scaleValue = value;
        send(EVENT_SCALE_VALUE_CHANGED, *this);
    }

    const std::string_view idName;

private:
    double scaleValue = 0;
};

} // namespace game
