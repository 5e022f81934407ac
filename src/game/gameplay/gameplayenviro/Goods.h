/*
 * Holds the clip for one kind of goods and replaces it only when updateGoods is given another
 * kind.
 */
#pragma once

#include "game/View.h"
#include "game/database/DatabaseGoods.h"

namespace game {

/// The picture of a kind of goods.
class Goods : public View {
public:
    using View::View;

    GoodsKind getKindOfGoods() const { return shown; }

    void updateGoods(GoodsKind kind)
    {
        if (kind == shown)
            return;
        // goods_mc is null until the first picture is made, so there is nothing to remove then.
        if (goods_mc)
            removeChild(*goods_mc);
        shown = kind;
        goods_mc = &addNew<Clip>(numbered("gameplay.gameplayenviro.goods.Goods", DatabaseGoods::getIdInDatabase(kind)));
    }

private:
    GoodsKind shown;
    Clip* goods_mc = nullptr;
};

} // namespace game
