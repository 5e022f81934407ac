/*
 * Turns reports from the game into completed quests, level progress and notices. A report that
 * meets its goal sets a flag if its level is the current one, and otherwise waits as a key until
 * that level comes. Completing a level moves progress on and replays the waiting keys, which may
 * complete the next level in turn. Notices queue up and are shown one at a time, and the quest
 * book opens after the last if a level was gained.
 */
#include "game/gameplay/quest/QuestManager.h"

#include "game/GlobalVariableManager.h"
#include "game/SaveLoadManager.h"
#include "game/database/DatabaseGoods.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/achievement/AchievementManager.h"

#include <utility>

namespace game {

using enum DatabaseQuest::Id;

namespace {

// The smallest reported figure that completes the quest.
struct Goal {
    DatabaseQuest::Id quest;
    std::int64_t atLeast;
};

/// Any other quest is completed by the report alone.
constexpr std::array<Goal, 17> goals{{
    {ID_QUEST_SELL_3_ITEMS_A_DAY, 3},
    {ID_QUEST_SELL_50_GOODS_A_DAY, 50},
    {ID_QUEST_SELL_100_GOODS_A_DAY, 100},
    {ID_QUEST_SELL_150_GOODS_A_DAY, 200},
    {ID_QUEST_GAIN_PROFIT_100_GOLD_A_DAY, 200},
    {ID_QUEST_GET_PROFIT_500_GOLD_A_DAY, 1000},
    {ID_QUEST_GET_PROFIT_1000_GOLD_A_DAY, 2000},
    {ID_QUEST_GET_PROFIT_2000_GOLD_A_DAY, 4000},
    {ID_QUEST_GET_PROFIT_5000_GOLD_A_DAY, 10000},
    {ID_QUEST_HAVING_3_STANDS, 3},
    {ID_QUEST_HAVING_6_STANDS, 6},
    {ID_QUEST_HAVING_10_STANDS, 10},
    {ID_QUEST_SELL_6_KINDS_OF_DIFFERENT_ITEM_A_DAY, 6},
    {ID_QUEST_SELL_ALL_KINDS_OF_BEVERAGES_ON_THE_BEACH, DatabaseGoods::typesPerCategory},
    {ID_QUEST_SELL_ALL_KINDS_OF_LUXURY_FOODS_ON_THE_SHIP, DatabaseGoods::typesPerCategory},
    {ID_QUEST_HAVE_5000_COMPANY_ASSET_VALUE, 5000},
    {ID_QUEST_HAVE_200000_GOLD_BALANCE_OF_THE_COMPANY, 300000},
}};

} // namespace

void QuestManager::resetData()
{
    arrayOfQuestCompleted = ZBArray::rows(DatabaseQuest::questsPerLevel);
    arrayOfDelayedCompletedQuestToShow.clear();
}

void QuestManager::dismissNotices()
{
    arrayOfPopUp_QuestNotifications.removeAll();
    arrayOfCompletedQuestToShow.clear();
    hasJustLeveledUp = false;
}

bool QuestManager::isAllQuestInLevelCompleted(int level) const
{
    // Levels and quest indexes count from 1, rows and flags from 0.
    return arrayOfQuestCompleted.list(level - 1).countPositive() == DatabaseQuest::getNumberOfQuestInLevel(level);
}

void QuestManager::updateStatus(DatabaseQuest::Id id, std::int64_t value)
{
    // A report of 2 falls short of a goal of 3, while 3 meets it. A quest without a goal never
    // falls short, so the default value of 0 does for it.
    const auto fallsShortOf = [=](const Goal& goal) { return goal.quest == id && value < goal.atLeast; };
    if (GlobalVariableManager::getInstance().isSprintMode() || std::ranges::any_of(goals, fallsShortOf))
        return;
    // One report can climb several levels. A save from halfway up would hold quests that could never complete.
    SaveLoadManager::getInstance().holdSavesDuring(
        [&] { pushNewCompletedQuestToShow(DatabaseQuest::getIdLevel(id), DatabaseQuest::getIdQuestInLevel(id)); });
}

void QuestManager::pushNewCompletedQuestToShow(int level, int index)
{
    if (isQuestCompleted(level, index))
        return;
    if (level != runState().getIdLevelOfQuestProgressNow()) {
        // The same quest may be reported many times before its level comes, so its key is stored
        // only once.
        if (arrayOfDelayedCompletedQuestToShow.indexOf(keyOf(level, index)) < 0)
            arrayOfDelayedCompletedQuestToShow.push(keyOf(level, index));
        return;
    }

    // The flag must be set before the level is checked below, since that check counts the flags.
    arrayOfQuestCompleted.list(level - 1).setFlag(index - 1);
    AchievementManager::getInstance().checkAchievement(DatabaseAchievements::ID_ACHIEVEMENT_COMPLETE_ALL_QUESTS);
    announce({QuestNotice::Kind::quest, level, index});
    if (isAllQuestInLevelCompleted(level))
        pushTheCurrentLevelHasBeenCompleted(level);
    SaveLoadManager::getInstance().saveGame();
}

void QuestManager::pushTheCurrentLevelHasBeenCompleted(int level)
{
    // There is no level after the last, so progress stays where it is and no key is replayed.
    if (level == DatabaseQuest::levelCount) {
        SaveLoadManager::getInstance().setIsHasEverCompletedAllQuests();
        announce({QuestNotice::Kind::allLevels, level});
        return;
    }

    announce({QuestNotice::Kind::level, level});
    hasJustLeveledUp = true;
    const int next = level + 1;
    // Progress has to move before the replay, or pushNewCompletedQuestToShow would take these
    // quests for early ones again.
    runState().setIdLevelOfQuestProgressNow(next);
    // After level 2 this looks for "3_1", "3_2" and so on. Keys stay in the list once used, and a
    // repeat is turned away by isQuestCompleted.
    for (int position = 0; position < arrayOfDelayedCompletedQuestToShow.length(); ++position)
        for (int index = 1; index <= DatabaseQuest::getNumberOfQuestInLevel(next); ++index)
            if (arrayOfDelayedCompletedQuestToShow.text(position) == keyOf(next, index))
                pushNewCompletedQuestToShow(next, index);
}

void QuestManager::announce(QuestNotice notice)
{
    arrayOfCompletedQuestToShow.push_back(notice);
    // While a notification is up, the new notice just waits in the queue.
    if (arrayOfPopUp_QuestNotifications.empty())
        showNewCompletedQuestIfStillExist();
}

void QuestManager::showNewCompletedQuestIfStillExist()
{
    if (!arrayOfCompletedQuestToShow.empty()) {
        // The notification is built from the front entry, so the entry may be popped only
        // afterwards.
        arrayOfPopUp_QuestNotifications.attach(arrayOfCompletedQuestToShow.front());
        arrayOfCompletedQuestToShow.pop_front();
    } else if (std::exchange(hasJustLeveledUp, false)) {
        GamePlayManager::getInstance().attachPopUp_QuestManager();
    }
}

} // namespace game
