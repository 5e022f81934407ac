#pragma once

#include "game/ZBArray.h"
#include "game/database/DatabaseGoods.h"

namespace game {

/// The goods boxes of a stand, numbered from 1: what each sells, at what price, and how much of it, today and on the
/// last day closed. Callers keep the stock within the capacity.
class StandGoods {
public:
    static constexpr int mostBoxes = 5;

    /// With the goods that a new stand of the type comes with.
    explicit StandGoods(int idTypeStand);

    int getNumberOfKindOfGoodsCanBeHandled() const { return arrayOfGoods.length(); }
    int getNumberOfTotalStockCanBeHandled() const { return capacity.value(); }

    GoodsKind getKindOfGoods(int box) const { return kindIn(arrayOfGoods, box); }
    void setKindOfGoods(int box, GoodsKind kind) { setKindIn(arrayOfGoods, box, kind); }
    Gold getPriceOfGoodsInStand(int box) const { return arrayOfGoods.list(box - 1).get<Gold>(priceColumn); }
    /// Never below 0.
    void setPriceOfGoodsInStand(int box, Gold price);
    void addPriceOfGoodsInStand(int box, Gold change)
    {
        setPriceOfGoodsInStand(box, getPriceOfGoodsInStand(box) + change);
    }

    int getNumberOfGoodsStock(int box) const { return arrayOfNumberOfGoodsStock.get(box - 1); }
    void setNumberOfGoodsStock(int box, int stock) { arrayOfNumberOfGoodsStock.set(box - 1, stock); }
    void addNumberOfGoodsStock(int box, int change) { arrayOfNumberOfGoodsStock.add(box - 1, change); }
    int getTotalNumberOfAllGoodsStock() const;
    bool hasRoomForStock() const { return getTotalNumberOfAllGoodsStock() < getNumberOfTotalStockCanBeHandled(); }
    Gold getTotalCurrentWholesaleCost() const;

    int getNumberOfGoodsSold(int box) const { return arrayOfNumberOfGoodsSold.get(box - 1); }
    void addNumberOfGoodsSold(int box) { arrayOfNumberOfGoodsSold.add(box - 1, 1); }
    void clearNumberOfGoodsSold() { arrayOfNumberOfGoodsSold = ZBArray::filled(arrayOfGoods.length()); }

    /// How strongly customers here want what the box has left, from 0 (never) to 11.
    int getWeightOfGoods(int box, int idEnviro) const;

    void copyToYesterday();
    GoodsKind getKindOfGoodsYesterday(int box) const { return kindIn(arrayOfGoodsYesterday, box); }
    int getNumberOfGoodsStockYesterday(int box) const { return arrayOfNumberOfGoodsStockYesterday.get(box - 1); }
    int getNumberOfGoodsSoldYesterday(int box) const { return arrayOfNumberOfGoodsSoldYesterday.get(box - 1); }

    /// The six lists, as fields of the stand's record.
    std::vector<std::string> getFields() const;
    void updateFields(std::span<const std::string_view> fields);

private:
    /// The third column always holds 5 and means nothing, but is part of every saved game.
    enum Column { categoryColumn, typeColumn, reservedColumn, priceColumn };

    static GoodsKind kindIn(const ZBArray& goods, int box);
    static void setKindIn(ZBArray& goods, int box, GoodsKind kind);
    static auto savedLists(auto& self);

    MaskedNumber<int> capacity;
    ZBArray arrayOfGoods;
    ZBArray arrayOfNumberOfGoodsStock;
    ZBArray arrayOfNumberOfGoodsSold;
    ZBArray arrayOfGoodsYesterday;
    ZBArray arrayOfNumberOfGoodsStockYesterday;
    ZBArray arrayOfNumberOfGoodsSoldYesterday;
};

} // namespace game
