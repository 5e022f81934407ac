#pragma once

#include "game/ZBArray.h"
#include "game/database/DatabaseUpgrades.h"
#include "runtime/Singleton.h"

#include <optional>

namespace game {

/// The state of the game being played, apart from its floors, quests and achievements.
class GamePlayDataManager : public runtime::Singleton<GamePlayDataManager> {
public:
    static constexpr int daysPerMonth = 15;
    // Hours run from 1 to 24.
    static constexpr int preparationHour = 5;
    static constexpr int openingHour = 8;
    static constexpr int closingHour = 18;
    static constexpr int midnight = 24;
    static constexpr int sellerHeadCount = 18;

    // Places 1 to 5 are the environments.
    static constexpr int ID_PLACE_COMPANY_OFFICE = -1;
    static constexpr int ID_PLACE_GOVERNMENT_OFFICE = -2;
    static constexpr int ID_PLACE_BANK = -3;
    static constexpr int ID_PLACE_HALL_OF_FAME = -4;

    /// A month's table has a row for each day, with its income and its expenses.
    enum Column { incomeColumn, expensesColumn };
    static constexpr std::array<int, daysPerMonth> monthTableShape{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    static ZBArray makeMonthTable() { return ZBArray::rows(monthTableShape); }

    GamePlayDataManager() { resetData(); }
    void resetData();

    /// May be negative: whoever takes money has asked the player first.
    Gold getUserMoney() const { return now.userMoney.value(); }
    void setUserMoney(Gold amount) { now.userMoney.setValue(amount); }
    /// Gold beyond the room for it is lost, as takings are at a full purse.
    void addUserMoney(Gold amount);
    Gold getSavedMoney() const { return now.savedMoney.value(); }
    void setSavedMoney(Gold amount) { now.savedMoney.setValue(amount); }
    void addSavedMoney(Gold amount) { now.savedMoney.addValue(amount); }
    /// What the money, or the savings, can still take: neither goes past the largest sum, so gold moved to one that
    /// is full would be lost. A payment under way keeps its place in the money, as a save counts it there still.
    Gold getRoomForUserMoney() const;
    Gold getRoomForSavedMoney() const { return runtime::largestSum - getSavedMoney(); }
    int getIdPackageOfUserDebt() const { return now.idUserDebt.value(); }
    void setIdPackageOfUserDebt(int idPackage) { now.idUserDebt.setValue(idPackage); }
    bool isUserHasDebt() const { return getIdPackageOfUserDebt() > 0; }

    int getIdMonthNow() const { return now.idMonth.value(); }
    void setIdMonth(int month) { now.idMonth.setValue(month); }
    int getIdDayNow() const { return now.idDayNow.value(); }
    void setIdDayNow(int day) { now.idDayNow.setValue(day); }
    /// On to the next day. After the last of a month it records the month and saves.
    void addIdDayNow();
    int getHourInGamePlay() const { return now.hourInGamePlay.value(); }
    void setHourInGamePlay(int hour) { now.hourInGamePlay.setValue(hour); }
    int getMinuteInGamePlay() const { return now.minuteInGamePlay.value(); }
    void setMinuteInGamePlay(int minute) { now.minuteInGamePlay.setValue(minute); }
    /// Midnight has already moved the date on, so skipping the rest of the night must not.
    bool isDayHasBeenAddedBy1() const { return now.dayHasBeenAddedBy1.value(); }
    void setIsDayHasBeenAddedBy1(bool flag = true) { now.dayHasBeenAddedBy1.setValue(flag); }

    int getIdEnviroChosenNow() const { return now.idEnviroChosenNow.value(); }
    void setIdEnviroChosenNow(int idPlace) { now.idEnviroChosenNow.setValue(idPlace); }
    bool isEnviroOpened(int idEnviro) const { return arrayOfEnviroOpened.isSet(idEnviro - 1); }

    bool isUpgradeItemOpened(Upgrade upgrade) const;
    bool isUpgradeItemBought(Upgrade upgrade) const;
    void setIsUpgradeItemBought(Upgrade upgrade);

    void setIncomeDay(int day, Gold amount);
    void setExpensesDay(int day, Gold amount);
    /// The current month's table in the form in which a finished month is kept.
    std::string makeMonthReport() const;
    /// Nothing for a month that has not been recorded.
    std::optional<std::string> getMonthReportsInBase64(int month) const;

    Gold getAmountOfTheBestProfitEver() const { return now.amountOfTheBestProfitEver.value(); }
    void setAmountOfTheBestProfitEver(Gold amount) { now.amountOfTheBestProfitEver.setValue(amount); }
    int getMonthOfTheBestProfitEver() const { return now.monthOfTheBestProfitEver.value(); }
    void setMonthOfTheBestProfitEver(int month) { now.monthOfTheBestProfitEver.setValue(month); }
    int getDayOfTheBestProfitEver() const { return now.dayOfTheBestProfitEver.value(); }
    void setDayOfTheBestProfitEver(int day) { now.dayOfTheBestProfitEver.setValue(day); }

    int getIdLevelOfQuestProgressNow() const { return now.idLevelOfQuestProgressNow.value(); }
    void setIdLevelOfQuestProgressNow(int level) { now.idLevelOfQuestProgressNow.setValue(level); }
    int getIdFurthestNotificationUpdates() const { return now.idFurthestUpdates.value(); }
    void setIdFurthestNotificationUpdates(int idUpdate) { now.idFurthestUpdates.setValue(idUpdate); }
    bool isFirstTimeQuestManagerHasBeenShown() const { return now.firstTimeQuestManagerHasBeenShown.value(); }
    void setIsFirstTimeQuestManagerHasBeenShown(bool flag = true)
    {
        now.firstTimeQuestManagerHasBeenShown.setValue(flag);
    }
    /// Carried from one save to the next; nothing in play sets it.
    bool isTutorialHasBeenExplained() const { return now.tutorialHasBeenExplained.value(); }
    void setIsTutorialHasBeenExplained(bool flag) { now.tutorialHasBeenExplained.setValue(flag); }

    /// A head that no seller has had yet; 0 when there is none left.
    int getIdAvailableSellerHairTypeRandomlyAndSpliceTheIndex();

    // Sums over the five floors.
    static int getTotalStands();
    static std::int64_t getTotalItemSold();
    static Gold getTotalProfit();
    /// What it would cost to start a day now.
    static Gold getTotalWholesaleToday();
    static Gold getCompanyAssetsValue();

    ZBArray arrayOfUpgradeItemBought;
    ZBArray arrayOfUpgradeItemOpened;
    ZBArray arrayOfEnviroOpened;
    ZBArray arrayOfIncomeAndExpenses;
    ZBArray arrayOfMonthReports;
    ZBArray arrayIdAvailableSellerHairType;

private:
    /// As in a new game.
    struct Scalars {
        MaskedNumber<Gold> userMoney{4000};
        MaskedNumber<Gold> savedMoney{0};
        MaskedNumber<int> idUserDebt{0};
        MaskedNumber<int> idMonth{1};
        MaskedNumber<int> idDayNow{1};
        MaskedNumber<int> hourInGamePlay{openingHour};
        MaskedNumber<int> minuteInGamePlay{0};
        MaskedNumber<int> idEnviroChosenNow{1};
        MaskedNumber<Gold> amountOfTheBestProfitEver{0};
        MaskedNumber<int> monthOfTheBestProfitEver{0};
        MaskedNumber<int> dayOfTheBestProfitEver{0};
        MaskedNumber<int> idLevelOfQuestProgressNow{1};
        MaskedNumber<int> idFurthestUpdates{0};
        MaskedNumber<bool> dayHasBeenAddedBy1{false};
        MaskedNumber<bool> firstTimeQuestManagerHasBeenShown{false};
        MaskedNumber<bool> tutorialHasBeenExplained{false};
    };

    Scalars now;
};

inline GamePlayDataManager& runState()
{
    return GamePlayDataManager::getInstance();
}

} // namespace game
