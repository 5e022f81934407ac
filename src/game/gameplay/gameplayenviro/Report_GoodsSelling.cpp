/*
 * Shows, for one environment at a time, what its stands sold yesterday out of the stock they had.
 * Browsing changes the environment id, and updateAppearance then fills a row for each slot, which
 * in turn fills a detail for each box.
 */
#include "game/gameplay/gameplayenviro/Report_GoodsSelling.h"

#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/Goods.h"

namespace game {

void SingleStandDataForGoodsSellingReport::updateAppearance(const Stand& stand) const
{
    child<Stand>("stand_mc").showPictureOf(stand);
    for (int box = 1; box <= StandGoods::mostBoxes; ++box) {
        Clip& detail = child(numbered("singleGoodsSellingDetail", box, "_mc"));
        // Details beyond the kinds this stand can handle are hidden and skipped, so no goods are
        // read for them.
        detail.setVisible(box <= stand.goods.getNumberOfKindOfGoodsCanBeHandled());
        if (!detail.isVisible())
            continue;
        const int sold = stand.goods.getNumberOfGoodsSoldYesterday(box);
        const int stock = stand.goods.getNumberOfGoodsStockYesterday(box);
        detail.child<Goods>("goods_mc").updateGoods(stand.goods.getKindOfGoodsYesterday(box));
        detail.setText("sold_txt", numbered("SOLD : ", sold) + numbered(" / ", stock));
        // A whole percentage, rounded down: 2 sold of 3 gives 66. Multiplying before dividing
        // keeps the integer result from dropping to 0, and an empty stock shows 0 instead of
        // dividing by zero.
        detail.setText("soldPercentage_txt", numbered("", stock == 0 ? 0 : sold * 100 / stock, " %"));
    }
}

void Report_GoodsSelling::init()
{
    onClick("prevEnviro_btn", [this] { browse(-1); });
    onClick("nextEnviro_btn", [this] { browse(1); });
    updateAppearance();
}

void Report_GoodsSelling::browse(int step)
{
    idEnviro = cycled(idEnviro, step, DatabaseEnviro::count);
    updateAppearance();
}

void Report_GoodsSelling::updateAppearance() const
{
    setText("enviroName_txt", DatabaseEnviro::getEnviroName(idEnviro));
    const auto& stands = GamePlayEnviroPanel::getInstance().getEnviroPVK(idEnviro).getStands();
    for (int number = 1; number <= DatabaseEnviro::slotsPerEnviro; ++number) {
        auto& row = child<SingleStandDataForGoodsSellingReport>(
            numbered("singleStandDataForGoodsSellingReport", number, "_mc"));
        // Rows count from 1 and the list from 0. A null result means there is no stand for this
        // row, which is then hidden.
        const Stand* stand = stands.get(number - 1);
        row.setVisible(stand != nullptr);
        if (stand)
            row.updateAppearance(*stand);
    }
}

} // namespace game
