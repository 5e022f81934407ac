#pragma once

#include "game/Repeater.h"
#include "game/gameplay/gameplayenviro/StandReference.h"

namespace game {

/// One row of the stand window: a kind of goods, with steppers for its price and its stock.
class GoodsBox : public View {
public:
    /// With the box.
    static constexpr ZBEventType<int> EVENT_WANNA_CHANGE_GOODS{"EVENT_WANNA_CHANGE_GOODS"};
    static constexpr EventType EVENT_NUMBER_OF_STOCK_CHANGED{"EVENT_NUMBER_OF_STOCK_CHANGED"};

    /// Hides itself if the stand has no such box.
    void activate(Stand& stand, int box);
    void updateAppearance() const;
    void showSteppers(bool areShown);

private:
    void init() override;
    void onHold(std::string_view stepper, const Callback& step);
    void stepPrice(int change) const;
    void stepStock(int change);
    void onClickGoods();

    StandReference standReference;
    int idSequenceGoodsBox = 0;
    Repeater heldStepper{*this};
};

} // namespace game
