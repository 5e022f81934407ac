// A stand's day: what it sells, how long a sale takes, and how soon it is ready for the next.

#include "game/MathFunctions.h"
#include "game/database/DatabaseEnviro.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/Stand.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

using enum DatabaseAchievements::Id;
using enum DatabaseQuest::Id;

namespace {

constexpr Seconds serviceLength = 1.5s;
/// The share of the service time that training saves.
constexpr double SERVING_SPEED_MAX = 0.9;
/// The rest between two customers is this, divided by the weight of the best goods left.
constexpr Seconds STANDARD_DELAY_VALUE_PER_CUSTOMER = 3s;

// Turns a length at speed 1 into one at the present speed: 1.5 s lasts 0.75 s at speed 2.
Seconds atGameSpeed(Seconds length)
{
    return length / GamePlayEnviroPanel::getInstance().getIdGameSpeed();
}

// The list belongs to the panel and is shared by all stands, so a kind sold at two stands counts
// once. Category 2, type 3 gets the key "2_3". The quest is told only when a new kind joins the
// list.
void noteKindSold(GoodsKind kind)
{
    ZBArray& kinds = GamePlayEnviroPanel::getInstance().arrayOfKindsOfItemsSoldToday;
    std::string key = numbered(numbered("", kind.category, "_"), kind.type);
    if (kinds.indexOf(key) >= 0)
        return;
    kinds.push(std::move(key));
    QuestManager::getInstance().updateStatus(ID_QUEST_SELL_6_KINDS_OF_DIFFERENT_ITEM_A_DAY,
                                             Stand::getNumberOfGoodsKindsSoldToday());
}

} // namespace

int Stand::getNumberOfGoodsKindsSoldToday()
{
    return GamePlayEnviroPanel::getInstance().arrayOfKindsOfItemsSoldToday.length();
}

// Brings back the seller, whom endDay hid, and sets the figures of the day to zero.
void Stand::readyToStartDay()
{
    updateAppearance();
    goods.clearNumberOfGoodsSold();
    todayIncomeInGold.setValue(0);
    numberOfItemSoldToday.setValue(0);
}

// The order matters: goods sold out yesterday would weigh 0 if the counts were not cleared first,
// and the countdown needs the best weight that updatePopularity finds.
void Stand::startDay()
{
    goods.clearNumberOfGoodsSold();
    updatePopularity();
    startCountdown();
}

void Stand::endDay()
{
    // A sale under way is completed at once, so that its price still counts towards the day. This
    // comes before the countdown is cancelled, because completing a sale may start a new one.
    if (service.isRunning()) {
        service.cancel();
        completeTradingProcess();
    }
    countdown.cancel();
    updateAppearance(false);
    goods.copyToYesterday();
    // With an income of 500, goods for 300 and a salary of 100, the value rises by 10. With no
    // income at all it falls by 40.
    currentStandValue.addValue((getTodayIncomeInGold() - getTotalCurrentWholesaleCost() - getDailySellerSalary()) / 10);
}

// Weights of 3, 0 and 1 give the list 1, 1, 1, 3, so an even draw from it picks box 1 three times
// in four. When nothing is left to sell the list is empty, and canTakeACustomer turns customers
// away.
void Stand::updatePopularity()
{
    arrayOfIdSequenceGoodsForPopularity.clear();
    bestWeight = 0;
    for (int box = 1; box <= goods.getNumberOfKindOfGoodsCanBeHandled(); ++box) {
        const int weight = goods.getWeightOfGoods(box, idEnviro);
        std::fill_n(std::back_inserter(arrayOfIdSequenceGoodsForPopularity), weight, box);
        bestWeight = std::max(bestWeight, weight);
    }
}

// At speed 1 a trained seller needs 0.15 s and an untrained one 1.5 s.
Seconds Stand::getServiceTime()
{
    const bool isTrained = runState().isUpgradeItemBought(DatabaseUpgrades::ID_SUBCATEGORY_SELLER_TRAINING);
    return atGameSpeed(isTrained ? serviceLength * (1 - SERVING_SPEED_MAX) : serviceLength);
}

// The more the best goods are wanted, the shorter the rest: a weight of 6 gives 0.5 s at speed 1.
// The best weight must be above 0 here.
Seconds Stand::getReopenDelay() const
{
    return atGameSpeed(STANDARD_DELAY_VALUE_PER_CUSTOMER / bestWeight);
}

// With nothing left to sell no countdown starts, so the stand does not ask for another customer.
void Stand::startCountdown()
{
    if (bestWeight > 0)
        countdown.start(getReopenDelay());
}

void Stand::implementEffectOfGameSpeed()
{
    service.changePace(getServiceTime());
    // The check also guards the division in getReopenDelay, as a countdown is started only with a
    // best weight above 0.
    if (countdown.isRunning())
        countdown.changePace(getReopenDelay());
}

// The flag changes only here. A countdown that runs out sends EVENT_OPEN_FOR_A_NEW_CUSTOMER and
// leaves the flag as it is.
void Stand::setIsCloseForOtherCustomer(bool isClosed)
{
    closeForOtherCustomer.setValue(isClosed);
    // A stand left open overnight can be taken during its morning countdown, which must not then open it again.
    countdown.cancel();
}

void Stand::startTradingProcess()
{
    const auto& boxes = arrayOfIdSequenceGoodsForPopularity;
    // An empty list makes at() throw, so ask canTakeACustomer before a customer is sent to the
    // stand.
    const int box = boxes.at(static_cast<std::size_t>(MathFunctions::getRandom(static_cast<int>(boxes.size()))));
    idSequenceOfTheJustBoughtGood.setValue(box);
    // The price is fixed as the service starts, so a change made while the customer is being
    // served does not affect this sale.
    priceOfTheJustBoughtGood.setValue(goods.getPriceOfGoodsInStand(box));
    service.start(getServiceTime());
}

void Stand::completeTradingProcess()
{
    const int box = idSequenceOfTheJustBoughtGood.value();
    const Gold price = priceOfTheJustBoughtGood.value();
    noteKindSold(goods.getKindOfGoods(box));
    // Must come before updatePopularity, or a box whose last item has just gone would stay in the
    // draw.
    goods.addNumberOfGoodsSold(box);
    todayIncomeInGold.addValue(price);
    numberOfItemSoldToday.addValue(1);
    send(EVENT_COMPLETE_TRADING_PROCESS, *this, price);
    updatePopularity();
    startCountdown();
    reportSale(goods.getKindOfGoods(box));
}

// The first check is made after every sale, whatever the goods. Vegetables and fruit are then
// counted wherever they are sold, but beverages only on the beach and luxury food only on the
// ship. A beverage sold elsewhere matches no branch and adds nothing more.
void Stand::reportSale(GoodsKind kind) const
{
    auto& achievements = AchievementManager::getInstance();
    auto& quests = QuestManager::getInstance();
    achievements.checkAchievement(ID_ACHIEVEMENT_HAVE_SOLD_1000_ITEMS);

    if (kind.category == DatabaseGoods::ID_CATEGORY_GOODS_VEGETABLE) {
        achievements.addNumberOfVegetableSold(kind.type);
        achievements.checkAchievement(ID_ACHIEVEMENT_SELL_2_KINDS_OF_VEGETABLE);
    } else if (kind.category == DatabaseGoods::ID_CATEGORY_GOODS_FRUIT) {
        achievements.addNumberOfFruitSold(kind.type);
        achievements.checkAchievement(ID_ACHIEVEMENT_SELL_ALL_KINDS_OF_FRUIT);
    } else if (kind.category == DatabaseGoods::ID_CATEGORY_GOODS_BEVERAGE && idEnviro == DatabaseEnviro::ID_BEACH) {
        achievements.setIsBeverageSoldOnBeach(kind.type);
        quests.updateStatus(ID_QUEST_SELL_ALL_KINDS_OF_BEVERAGES_ON_THE_BEACH,
                            achievements.getNumberOfBeverageKindsSoldOnBeach());
    } else if (kind.category == DatabaseGoods::ID_CATEGORY_GOODS_LUXURY_FOOD && idEnviro == DatabaseEnviro::ID_SHIP) {
        achievements.setIsLuxuryFoodSoldOnShip(kind.type);
        quests.updateStatus(ID_QUEST_SELL_ALL_KINDS_OF_LUXURY_FOODS_ON_THE_SHIP,
                            achievements.getNumberOfLuxuryFoodKindsSoldOnShip());
    }
}

} // namespace game
