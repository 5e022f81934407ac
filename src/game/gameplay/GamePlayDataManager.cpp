/*
 * Keeps the state of the game being played: it sets up a new game, moves the date on, limits what
 * the purse can take and adds up figures over the environments. Days, months and upgrade numbers
 * count from 1 but the arrays from 0, so the methods take 1 off before they index. At a month's
 * end the table of days becomes a Base64 report and an empty table takes its place. The totals are
 * not stored but summed anew at each call.
 */
#include "game/gameplay/GamePlayDataManager.h"

#include "game/MathFunctions.h"
#include "game/SaveLoadManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "runtime/Base64.h"

namespace game {

namespace {

auto sumOverEnviros(auto figure)
{
    return GamePlayEnviroPanel::getInstance().getEnviroPVKs().sum(figure);
}

} // namespace

void GamePlayDataManager::resetData()
{
    now = {};
    arrayOfUpgradeItemBought = ZBArray::rows(DatabaseUpgrades::itemsPerDepartment, 0);
    // Every item starts as opened (1) and not bought (0).
    arrayOfUpgradeItemOpened = ZBArray::rows(DatabaseUpgrades::itemsPerDepartment, 1);
    arrayOfEnviroOpened = ZBArray::filled(DatabaseEnviro::count);
    for (const int idEnviro : {DatabaseEnviro::ID_HILL, DatabaseEnviro::ID_SCHOOL})
        arrayOfEnviroOpened.setFlag(idEnviro - 1);
    arrayOfIncomeAndExpenses = makeMonthTable();
    arrayOfMonthReports.clear();
    // Emptied first, or a second reset would add heads 1 to 18 to those still left.
    arrayIdAvailableSellerHairType.clear();
    for (int head = 1; head <= sellerHeadCount; ++head)
        arrayIdAvailableSellerHairType.push(static_cast<double>(head));
}

void GamePlayDataManager::addIdDayNow()
{
    if (getIdDayNow() < daysPerMonth) {
        now.idDayNow.addValue(1);
        return;
    }
    // The report must be made before the table is replaced, and the date set before the save, so
    // that the save holds day 1 of the new month with the old month recorded.
    arrayOfMonthReports.push(makeMonthReport());
    arrayOfIncomeAndExpenses = makeMonthTable();
    now.idMonth.addValue(1);
    setIdDayNow(1);
    SaveLoadManager::getInstance().saveGame();
}

bool GamePlayDataManager::isUpgradeItemOpened(Upgrade upgrade) const
{
    return arrayOfUpgradeItemOpened.list(upgrade.department - 1).isSet(upgrade.item - 1);
}

bool GamePlayDataManager::isUpgradeItemBought(Upgrade upgrade) const
{
    return arrayOfUpgradeItemBought.list(upgrade.department - 1).isSet(upgrade.item - 1);
}

void GamePlayDataManager::setIsUpgradeItemBought(Upgrade upgrade)
{
    arrayOfUpgradeItemBought.list(upgrade.department - 1).setFlag(upgrade.item - 1);
}

void GamePlayDataManager::setIncomeDay(int day, Gold amount)
{
    arrayOfIncomeAndExpenses.list(day - 1).set(incomeColumn, amount);
}

void GamePlayDataManager::setExpensesDay(int day, Gold amount)
{
    arrayOfIncomeAndExpenses.list(day - 1).set(expensesColumn, amount);
}

std::optional<std::string> GamePlayDataManager::getMonthReportsInBase64(int month) const
{
    // Each finished month adds one report, so in month 3 of a game only months 1 and 2 have one.
    if (month < 1 || month > arrayOfMonthReports.length())
        return std::nullopt;
    return arrayOfMonthReports.text(month - 1);
}

std::string GamePlayDataManager::makeMonthReport() const
{
    return runtime::Base64::encode(arrayOfIncomeAndExpenses.getContentOnString());
}

int GamePlayDataManager::getIdAvailableSellerHairTypeRandomlyAndSpliceTheIndex()
{
    ZBArray& pool = arrayIdAvailableSellerHairType;
    if (pool.length() == 0)
        return 0;
    const int position = MathFunctions::getRandom(pool.length());
    // Read before the splice, which takes the head out of the pool so that it is not given twice.
    const int head = pool.get(position);
    pool.splice(position);
    return head;
}

int GamePlayDataManager::getTotalStands()
{
    return sumOverEnviros(&EnviroPVK::getNumberOfStand);
}

std::int64_t GamePlayDataManager::getTotalItemSold()
{
    return sumOverEnviros(&EnviroPVK::getTotalItemSold);
}

Gold GamePlayDataManager::getTotalProfit()
{
    return sumOverEnviros(&EnviroPVK::getTotalIncome) - sumOverEnviros(&EnviroPVK::getTotalExpenses);
}

void GamePlayDataManager::addUserMoney(Gold amount)
{
    // With room for 100, adding 250 adds only 100. The inner max keeps a negative room from taking
    // gold away, and a negative amount goes through whole.
    now.userMoney.addValue(std::min(amount, std::max<Gold>(getRoomForUserMoney(), 0)));
}

Gold GamePlayDataManager::getRoomForUserMoney() const
{
    const GamePlayManager* play = GamePlayManager::findInstance();
    // Without a GamePlayManager there is no payment to hold a place for, so 0 is taken off.
    return runtime::largestSum - getUserMoney() - (play ? play->getPaymentOfPurchaseUnderWay() : 0);
}

Gold GamePlayDataManager::getTotalWholesaleToday()
{
    return sumOverEnviros(&EnviroPVK::getDailyCost);
}

Gold GamePlayDataManager::getCompanyAssetsValue()
{
    return sumOverEnviros(&EnviroPVK::getValueOfStands);
}

} // namespace game
