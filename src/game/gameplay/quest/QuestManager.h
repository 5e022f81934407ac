#pragma once

#include "game/OwnerList.h"
#include "game/ZBArray.h"
#include "game/database/DatabaseQuest.h"
#include "game/gameplay/quest/PopUp_QuestNotification.h"
#include "runtime/Singleton.h"

#include <deque>

namespace game {

/// Keeps the quests, level by level. One that is met before its level has come is remembered, and completes then.
class QuestManager : public View, public runtime::Singleton<QuestManager> {
public:
    QuestManager() { resetData(); }

    void resetData();
    /// Forgets the notices that have not been seen to their end.
    void dismissNotices();

    /// Reports something that may complete a quest, with the figure reached if the quest asks for one.
    void updateStatus(DatabaseQuest::Id id, std::int64_t value = 0);

    bool isQuestCompleted(int level, int index) const { return arrayOfQuestCompleted.list(level - 1).isSet(index - 1); }
    bool isAllLevelCompleted() const { return isAllQuestInLevelCompleted(DatabaseQuest::levelCount); }
    /// How a quest stands in the list of those met early: "7_3".
    static std::string keyOf(int level, int index) { return std::to_string(level) + numbered("_", index); }

    ZBArray arrayOfQuestCompleted;
    ZBArray arrayOfDelayedCompletedQuestToShow;

private:
    bool isAllQuestInLevelCompleted(int level) const;
    void pushNewCompletedQuestToShow(int level, int index);
    void pushTheCurrentLevelHasBeenCompleted(int level);
    void announce(QuestNotice notice);
    void showNewCompletedQuestIfStillExist();

    std::deque<QuestNotice> arrayOfCompletedQuestToShow;
    bool hasJustLeveledUp = false;
    OwnerList<PopUp_QuestNotification> arrayOfPopUp_QuestNotifications{*this,
                                                                       [this] { showNewCompletedQuestIfStillExist(); }};
};

} // namespace game
