#pragma once

#include "game/OwnerList.h"
#include "game/Popup.h"
#include "game/gameplay/gameplayenviro/Goods.h"
#include "game/gameplay/gameplayenviro/StandReference.h"

namespace game {

/// Chooses the goods of one box from all that have come to town so far.
class PopUp_ChangeGoodsToSell : public Popup {
public:
    /// With the stand, the box and the goods.
    static constexpr ZBEventType<Stand&, int, GoodsKind> EVENT_A_NEW_GOODS_CHOOSEN{"EVENT_A_NEW_GOODS_CHOOSEN"};

    PopUp_ChangeGoodsToSell();

    void reinitChangeGoodsToSell(Stand& stand, int box);

private:
    void init() override;
    void attachGrid();
    void select(GoodsKind kind);
    void close();

    StandReference standReference;
    int idSequenceOfGoodsBox = 0;
    GoodsKind clickedGoods;
    OwnerList<Goods> arrayOfGoodss{*this};
};

} // namespace game
