/*
 * Decides when an achievement has been earned, records it and announces it. Callers report an
 * event through checkAchievement, which leaves the test to isEarned and, on the first success,
 * sets the flag and puts up the banner. The tests draw on the figure passed by the caller, on the
 * state of the game and its quests, and on the rows of progress, which must be brought up to date
 * before the check.
 */
#include "game/gameplay/achievement/AchievementManager.h"

#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/gameplayenviro/Stand.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

// Builds both arrays anew, so unlocks and progress are forgotten together. The constructor uses it
// for the first filling too.
void AchievementManager::resetData()
{
    arrayOfAchievementUnlocked = ZBArray::filled(DatabaseAchievements::count);
    arrayOfAchievementProgress = ZBArray::rows(progressShape);
}

void AchievementManager::checkAchievement(DatabaseAchievements::Id id, std::int64_t value)
{
    if (isAchievementUnlocked(id) || !isEarned(id, value))
        return;
    // Ids start at 1 and flags at 0, so id 5 is kept in slot 4. Once set, the flag ends later
    // checks early, and the banner does not come again.
    arrayOfAchievementUnlocked.setFlag(id - 1);
    arrayOfPopUp_NewAchievementUnlockeds.reuse(*this).reinitNewAchievementUnlocked(id);
}

// An id without a case is never earned. A caller that leaves out the figure passes 0, which fails
// a test such as value >= 20.
bool AchievementManager::isEarned(DatabaseAchievements::Id id, std::int64_t value) const
{
    using enum DatabaseAchievements::Id;
    using Company = GamePlayDataManager;

    switch (id) {
    case ID_ACHIEVEMENT_SELL_A_TYPE_OF_GOODS:
        return value >= 1;
    case ID_ACHIEVEMENT_HAVING_3_STANDS:
        return Company::getTotalStands() >= 3;
    case ID_ACHIEVEMENT_PASSED_THE_FIRST_WEEK:
        return runState().getIdDayNow() >= 8;
    case ID_ACHIEVEMENT_SELL_2_KINDS_OF_VEGETABLE:
        return countOf(vegetables) >= 2;
    case ID_ACHIEVEMENT_SELL_ALL_KINDS_OF_FRUIT:
        // Counts the kinds sold at least once, not the items: tallies of 5, 0, 2 and 1 give 3,
        // short of the row's length of 4.
        return countOf(fruits) == progressShape[fruits];
    case ID_ACHIEVEMENT_SELL_20_ITEMS_A_DAY:
        return value >= 20;
    case ID_ACHIEVEMENT_GET_PROFIT_200_GOLD_A_DAY:
        return value >= 200;
    case ID_ACHIEVEMENT_OWN_THE_BEMO_STAND:
        return value == Stand::ID_TYPE_STAND_BEMO;
    case ID_ACHIEVEMENT_OWN_THE_ANGGUNA_STAND:
        return value == Stand::ID_TYPE_STAND_ANGGUNA;
    case ID_ACHIEVEMENT_OWN_THE_BEST_CAR_STAND:
        return value == Stand::ID_TYPE_STAND_BEST_CAR;
    case ID_ACHIEVEMENT_OWN_A_STAND_WITH_2_DECORS:
        return value >= 2;
    case ID_ACHIEVEMENT_EXPLORED_ALL_AREAS_ON_TOWN:
        return countOf(townAreas) == progressShape[townAreas];
    case ID_ACHIEVEMENT_OWN_50000_GOLD_TOTAL_PROFIT:
        return Company::getTotalProfit() >= 50000;
    case ID_ACHIEVEMENT_OWN_100000_GOLD_COMPANY_ASSET_VALUE:
        return Company::getCompanyAssetsValue() >= 100000;
    case ID_ACHIEVEMENT_PASSED_A_YEAR:
        // Relies on months being numbered on past 12 instead of starting again each year.
        return runState().getIdMonthNow() >= 13;
    case ID_ACHIEVEMENT_HAVE_SOLD_1000_ITEMS:
        return Company::getTotalItemSold() >= 1000;
    case ID_ACHIEVEMENT_OWN_10_STANDS_ON_ALL_AREA:
        return Company::getTotalStands() >= 10;
    case ID_ACHIEVEMENT_GOT_PROFIT_2500_GOLD_A_DAY:
        return value >= 2500;
    case ID_ACHIEVEMENT_COMPLETE_ALL_QUESTS:
        return QuestManager::getInstance().isAllLevelCompleted();
    case ID_ACHIEVEMENT_HAVE_TOTAL_PROFIT_100000_GOLD:
        return Company::getTotalProfit() >= 100000;
    }
    return false;
}

} // namespace game
