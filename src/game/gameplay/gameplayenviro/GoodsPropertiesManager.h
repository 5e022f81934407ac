#pragma once

#include "game/gameplay/gameplayenviro/StandReference.h"

namespace game {

/// The equipment tab of the stand window.
class GoodsPropertiesManager : public View {
public:
    /// Stays on the item last shown, if this stand can carry it.
    void activate(Stand& stand);

private:
    void init() override;
    int getNumberOfProperties() const;
    void browse(int step);
    void updateAppearance() const;
    void onClickBuy();

    StandReference standReference;
    int idCurrentGoodsProperties = 1;
};

} // namespace game
