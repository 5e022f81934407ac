/*
 * Keeps the goods of a stand in parallel lists with one entry for each box. Boxes are numbered
 * from 1 and list entries from 0, hence the box - 1 throughout. Sales raise the sold count and
 * leave the stock as it is, so what is left is stock minus sold. At the end of a day
 * copyToYesterday keeps the figures for the reports, and all six lists go into the stand's record
 * in one fixed order.
 */
#include "game/gameplay/gameplayenviro/StandGoods.h"

#include "game/database/DatabaseStand.h"

#include <algorithm>

namespace game {

namespace {

struct InitialGoods {
    GoodsKind kind;
    /// Stands with fewer boxes than this go without it.
    int boxesNeeded;
};

// For 2 to 5 boxes, exactly as many rows qualify as there are boxes: 2 boxes get the two rows
// marked 2, and 4 boxes get all but Dragonfruit. The goods list thus stays as long as the stock
// and sold lists, which the loops over boxes rely on.
constexpr std::array<InitialGoods, 5> initialGoods{{
    {{2, 3}, 2}, // Strawberry
    {{2, 1}, 3}, // Banana
    {{2, 2}, 5}, // Dragonfruit
    {{3, 2}, 2}, // Ice Coffee
    {{3, 3}, 4}, // Milkshake
}};

ZBArray makeInitialGoods(int boxes)
{
    const auto masked = [](auto number) { return MaskedNumber(static_cast<double>(number)); };
    ZBArray goods;
    // The values are pushed in the order of Column, by which they are read back.
    for (const auto& [kind, boxesNeeded] : initialGoods)
        if (boxes >= boxesNeeded)
            goods.push(ZBArray::of(masked(kind.category), masked(kind.type), masked(5),
                                   masked(DatabaseGoods::getNormalSellingPrice(kind))));
    return goods;
}

} // namespace

StandGoods::StandGoods(int idTypeStand) : capacity(DatabaseStand::getNumberOfTotalStockCanBeHandled(idTypeStand))
{
    const int boxes = DatabaseStand::getNumberOfKindOfGoodsCanBeHandled(idTypeStand);
    arrayOfGoods = makeInitialGoods(boxes);
    arrayOfNumberOfGoodsStock = ZBArray::filled(boxes, 1);
    arrayOfNumberOfGoodsSold = ZBArray::filled(boxes);
    arrayOfGoodsYesterday = makeInitialGoods(boxes);
    arrayOfNumberOfGoodsStockYesterday = ZBArray::filled(boxes);
    arrayOfNumberOfGoodsSoldYesterday = ZBArray::filled(boxes);
}

GoodsKind StandGoods::kindIn(const ZBArray& goods, int box)
{
    return {goods.list(box - 1).get(categoryColumn), goods.list(box - 1).get(typeColumn)};
}

void StandGoods::setKindIn(ZBArray& goods, int box, GoodsKind kind)
{
    goods.list(box - 1).set(categoryColumn, kind.category);
    goods.list(box - 1).set(typeColumn, kind.type);
}

void StandGoods::setPriceOfGoodsInStand(int box, Gold price)
{
    // Changes by addPriceOfGoodsInStand end up here too, so a price of 5 lowered by 10 becomes 0.
    arrayOfGoods.list(box - 1).set(priceColumn, std::clamp<Gold>(price, 0, runtime::largestSum));
}

int StandGoods::getTotalNumberOfAllGoodsStock() const
{
    int total = 0;
    for (int box = 1; box <= arrayOfGoods.length(); ++box)
        total += getNumberOfGoodsStock(box);
    return total;
}

// Covers the whole stock, sold or not: 10 items at 20 cost 200 even after 4 of them are sold.
Gold StandGoods::getTotalCurrentWholesaleCost() const
{
    Gold total = 0;
    for (int box = 1; box <= arrayOfGoods.length(); ++box)
        total += DatabaseGoods::getWholesalePrice(getKindOfGoods(box)) * getNumberOfGoodsStock(box);
    return total;
}

int StandGoods::getWeightOfGoods(int box, int idEnviro) const
{
    if (getNumberOfGoodsSold(box) >= getNumberOfGoodsStock(box))
        return 0;
    const GoodsKind kind = getKindOfGoods(box);
    // The cast drops the fraction, so 2.9 counts as 2, and goods that come to 0.9 are never
    // chosen.
    return static_cast<int>(DatabaseGoods::getGoodsPopularityConstantaValueInEnviro(kind, idEnviro) *
                            DatabaseGoods::getValueOfGoodsPriceReachable(kind, getPriceOfGoodsInStand(box)));
}

// Prices are not copied, so the price column of yesterday's list does not show what was charged.
void StandGoods::copyToYesterday()
{
    for (int box = 1; box <= arrayOfGoods.length(); ++box) {
        setKindIn(arrayOfGoodsYesterday, box, getKindOfGoods(box));
        arrayOfNumberOfGoodsStockYesterday.set(box - 1, getNumberOfGoodsStock(box));
        arrayOfNumberOfGoodsSoldYesterday.set(box - 1, getNumberOfGoodsSold(box));
    }
}

// The order must match the fields from goodsField to soldYesterdayField, or saved games would be
// read into the wrong lists. The template parameter lets the const getFields and the changing
// updateFields share it.
auto StandGoods::savedLists(auto& self)
{
    return std::array{
        &self.arrayOfGoods,          &self.arrayOfNumberOfGoodsStock,          &self.arrayOfNumberOfGoodsSold,
        &self.arrayOfGoodsYesterday, &self.arrayOfNumberOfGoodsStockYesterday, &self.arrayOfNumberOfGoodsSoldYesterday};
}

std::vector<std::string> StandGoods::getFields() const
{
    std::vector<std::string> fields;
    for (const ZBArray* list : savedLists(*this))
        fields.push_back(list->getContentOnString());
    return fields;
}

// Needs at least six fields, as the iterator is not checked against the end.
void StandGoods::updateFields(std::span<const std::string_view> fields)
{
    auto field = fields.begin();
    for (ZBArray* list : savedLists(*this))
        list->updateContent(*field++);
}

} // namespace game
