#pragma once

#include "game/gameplay/gameplayenviro/ColourPicker.h"
#include "game/gameplay/gameplayenviro/StandReference.h"

namespace game {

/// The tab of the stand window that repaints the stand or sells it.
class StandBodyManager : public View {
public:
    /// With the stand, its value and the question to ask.
    static constexpr ZBEventType<const Stand&, Gold, std::string_view> EVENT_SELL_STAND{"EVENT_SELL_STAND"};
    static constexpr EventType EVENT_STAND_PAINTED{"EVENT_STAND_PAINTED"};

    void activate(Stand& stand);

private:
    void init() override;
    Gold getPaintingCost() const;
    void updateAppearance() const;
    void updateColourOfStand();

    StandReference standReference;
    ColourPicker picker{*this};
};

} // namespace game
