/*
 * Ties the stands, customers and coins of one floor together by slot number. A customer carries
 * the slot where it means to buy, and the stand in that slot is closed to others until it sends
 * the event that opens it again. A completed trade frees the customer, adds a coin and sends the
 * price on as an income event, which the panel books as the user's money. Today's figures are
 * summed from the stands on request, while the totals of closed days have fields of their own.
 */
#pragma once

#include "game/OwnerList.h"
#include "game/Repeater.h"
#include "game/database/DatabaseEnviro.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/gameplayenviro/Stand.h"

namespace game {

class FlyingCoin;
class NPCPVK;

/// One of the five floors, with its two slots, its stands and its customers. It trades whether or not it is shown.
class EnviroPVK : public View {
public:
    /// With the environment and the slot.
    static constexpr ZBEventType<int, int> EVENT_STAND_ATTACHER_CLICKED{"EVENT_STAND_ATTACHER_CLICKED"};
    // Carries the price of one sale, and is sent after the customer has been released.
    static constexpr ZBEventType<Gold> EVENT_TRADING_INCOME{"EVENT_TRADING_INCOME"};
    static constexpr std::string_view STRING_SPLITTER_PER_SELLING_DATA = "<HeRulesUs>";

    explicit EnviroPVK(int id);

    int getIdEnviro() const { return idEnviro; }
    void setShown(bool isShown);
    /// The cover only keeps the pointer off.
    void setBlocked(bool isBlocked) const { enviro_mc.setChildVisible("blocker_mc", isBlocked); }
    void updateDayAppearance(DayAppearance appearance) const;

    /// In the order in which they were placed.
    const OwnerList<Stand>& getStands() const { return arrayOfStands; }
    int getNumberOfStand() const { return arrayOfStands.size(); }
    // Null when the slot has no stand. Customer code relies on this for slot 0 too, the value that
    // a released customer holds.
    Stand* getStandOnPosition(int slot) const;
    void attachNewStand(StandLook look, int slot);
    void attachLoadedStand(std::span<const std::string_view> record);
    void removeStandOnPosition(int slot);
    void hideAllStandsChoosenArrow() const;

    void readyToStartDay();
    void startDay();
    void endDay();
    void implementEffectOfGameSpeed() const;

    // Like the sums below, this is worked out anew at each call from the stands now in the list:
    // two stands with 30 and 45 give 75, and no cached figure needs refreshing.
    Gold getTodayIncomeInGold() const { return arrayOfStands.sum(&Stand::getTodayIncomeInGold); }
    int getNumberOfItemSoldToday() const { return arrayOfStands.sum(&Stand::getNumberOfItemSoldToday); }
    Gold getTotalCurrentWholesaleCost() const { return arrayOfStands.sum(&Stand::getTotalCurrentWholesaleCost); }
    Gold getDailySellerSalary() const { return arrayOfStands.sum(&Stand::getDailySellerSalary); }
    Gold getDailyCost() const { return getTotalCurrentWholesaleCost() + getDailySellerSalary(); }
    Gold getValueOfStands() const { return arrayOfStands.sum(&Stand::getCurrentStandValue); }
    /// "Hill ( 2 STANDS)\n", as the proposal and the report list it.
    std::string getLineOfStands() const;

    // The running totals of all closed days.
    std::int64_t getTotalItemSold() const { return totalItemSold.value(); }
    Gold getTotalIncome() const { return totalIncome.value(); }
    Gold getTotalExpenses() const { return totalExpenses.value(); }
    void addTodayToTotals();
    std::string getSellingDataOnString() const;
    void updateSellingData(std::string_view record);

private:
    void init() override;

    // EnviroPVK.cpp
    Clip& attacher(int slot) const { return enviro_mc.child(numbered("attacherStan", slot, "_mc")); }
    Clip& standContainer() const;
    void activateAttacher(int slot);
    void onClickAttacher(int slot);
    void showFreeAttachers(bool areShown) const;
    void settle(Stand& stand) const;

    // EnviroPVKCustomers.cpp
    void listenToCustomersAndStands();
    void attachNewCustomerAndScheduleNext();
    void walkOn(NPCPVK& customer) const;
    void walkTo(NPCPVK& customer, int idNode) const;
    void offerStand(NPCPVK& customer) const;
    void onCustomerReachNodePosition(NPCPVK& customer) const;
    void onStandCompleteTradingProcess(const Stand& stand, Gold price);
    NPCPVK* getNPCPVKBuyingAtStandPosition(int slot) const;
    void releaseCustomerOf(int slot) const;
    void sortCustomersByDepth() const;

    // Counts from 1. The panel finds floor n at index n - 1 of its list.
    int idEnviro;
    Clip& enviro_mc;
    // Holds customers and nothing else, because the depth sorting treats each child as an NPCPVK.
    Clip& customerContainer;
    MaskedNumber<std::int64_t> totalItemSold;
    MaskedNumber<Gold> totalIncome;
    MaskedNumber<Gold> totalExpenses;

    // Raised just before a customer is made, so the first after 0 gets number 1.
    int customersSoFar = 0;
    // The one pending arrival. Each arrival stores the next one here, so the chain goes on until
    // this call is stopped.
    runtime::Call nextCustomer;
    Repeater depthSorting{*this};

    OwnerList<Stand> arrayOfStands{*this};
    OwnerList<NPCPVK> arrayOfNPCPVKs{*this};
    OwnerList<FlyingCoin> arrayOfFlyingCoins{*this};
};

} // namespace game
