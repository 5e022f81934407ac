#pragma once

#include "game/database/DatabaseStand.h"
#include "game/database/DatabaseStandProperty.h"
#include "game/gameplay/gameplayenviro/StandGoods.h"
#include "game/gameplay/gameplayenviro/StandLook.h"
#include "game/gameplay/gameplayenviro/SteppedWait.h"

namespace game {

/// A stand on its slot. Through the day it goes round: open, held for one customer, serving, resting, open again.
/// One that is placed by artwork has no environment, and is only a picture of another.
class Stand : public View {
public:
    static constexpr ZBEventType<Stand&> EVENT_STAND_CLICKED{"EVENT_STAND_CLICKED"};
    /// With the price paid.
    static constexpr ZBEventType<const Stand&, Gold> EVENT_COMPLETE_TRADING_PROCESS{"EVENT_COMPLETE_TRADING_PROCESS"};
    static constexpr ZBEventType<Stand&> EVENT_OPEN_FOR_A_NEW_CUSTOMER{"EVENT_OPEN_FOR_A_NEW_CUSTOMER"};

    static constexpr int ID_TYPE_STAND_SMALL_STAND = 1;
    static constexpr int ID_TYPE_STAND_PEDICAB = 2;
    static constexpr int ID_TYPE_STAND_BEMO = 3;
    static constexpr int ID_TYPE_STAND_ANGGUNA = 4;
    static constexpr int ID_TYPE_STAND_BEST_CAR = 5;

    static constexpr std::string_view STRING_SPLITTER_PER_DATA = "<<JSSXVL>>";

    /// The fields of a stand's saved record.
    enum Field : std::size_t {
        typeField,
        upperColourField,
        lowerColourField,
        enviroField,
        slotField,
        faceField,
        quadrantField,
        sellerUpField,
        headField,
        goodsField,
        stockField,
        soldField,
        goodsYesterdayField,
        stockYesterdayField,
        soldYesterdayField,
        propertiesField,
        valueField
    };

    Stand() : Stand({}, {}, 0, 0, 0) {}
    Stand(StandLook standLook, StandPose standPose, int enviro, int slot, int head);
    /// From the fields of a sound record.
    explicit Stand(std::span<const std::string_view> record);

    std::string getAllDataOnString() const;
    /// Makes a picture stand look like this one, facing us and without equipment.
    void showPictureOf(const Stand& original);

    StandLook getLook() const { return look; }
    int getIdHeadSeller() const { return idHeadSeller; }
    int getIdEnviro() const { return idEnviro; }
    int getIdStandPositionInItsEnviro() const { return idStandPositionInItsEnviro; }
    Gold getDailySellerSalary() const { return DatabaseStand::getDailySalary(look.idTypeStand); }
    Gold getTotalCurrentWholesaleCost() const { return goods.getTotalCurrentWholesaleCost(); }
    /// What it would sell for. Every day adds a tenth of its profit or loss, so it can fall below 0.
    Gold getCurrentStandValue() const { return currentStandValue.value(); }
    Gold getTodayIncomeInGold() const { return todayIncomeInGold.value(); }
    int getNumberOfItemSoldToday() const { return numberOfItemSoldToday.value(); }
    /// By the whole company.
    static int getNumberOfGoodsKindsSoldToday();

    void updateColour(int idColourUpper, int idColourLower);
    bool isStandPropertyBought(int id) const { return arrayOfStandPropertiesStatusIsBought.isSet(id - 1); }
    void setIsStandPropertyBought(int id);
    void showChoosenArrow_mc();
    void hideChoosenArrow_mc();

    void readyToStartDay();
    void startDay();
    void endDay();

    /// Open, and with something left that a customer would buy.
    bool canTakeACustomer() const
    {
        return !closeForOtherCustomer.value() && !arrayOfIdSequenceGoodsForPopularity.empty();
    }
    void setIsCloseForOtherCustomer(bool isClosed = true);
    void startTradingProcess();
    void implementEffectOfGameSpeed();

    StandGoods goods;

private:
    /// A stand that faces the other way is drawn mirrored, from a frame whose shading keeps the light at the upper
    /// left.
    static constexpr int mirroredFrame = 2;

    void init() override;
    bool isMirrored() const { return pose.idFaceTo < 0; }

    // Stand.cpp
    void attachArtwork();
    void updateAppearance(bool isSellerThere = true) const;
    void updateAppearanceStandDecors() const;
    void reportPlacement() const;

    // StandTrading.cpp
    void updatePopularity();
    static Seconds getServiceTime();
    Seconds getReopenDelay() const;
    void startCountdown();
    void completeTradingProcess();
    void reportSale(GoodsKind kind) const;

    StandLook look;
    StandPose pose;
    int idEnviro;
    int idStandPositionInItsEnviro;
    int idHeadSeller;
    Clip* artwork = nullptr;

    ZBArray arrayOfStandPropertiesStatusIsBought = ZBArray::filled(DatabaseStandProperty::count);
    MaskedNumber<Gold> currentStandValue;
    MaskedNumber<Gold> todayIncomeInGold;
    MaskedNumber<int> numberOfItemSoldToday;
    MaskedNumber<bool> closeForOtherCustomer{true};

    /// Each box as many times as its weight.
    std::vector<int> arrayOfIdSequenceGoodsForPopularity;
    int bestWeight = 0;
    MaskedNumber<int> idSequenceOfTheJustBoughtGood;
    MaskedNumber<Gold> priceOfTheJustBoughtGood;
    SteppedWait service{*this, [this] { completeTradingProcess(); }};
    SteppedWait countdown{*this, [this] { send(EVENT_OPEN_FOR_A_NEW_CUSTOMER, *this); }};
};

} // namespace game
