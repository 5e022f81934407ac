#include "game/gameplay/quest/PopUp_QuestNotification.h"

#include "game/AdmobManager.h"
#include "game/SoundManager.h"
#include "game/database/DatabaseQuest.h"
#include "game/gameplay/achievement/AchievementManager.h"

namespace game {

PopUp_QuestNotification::PopUp_QuestNotification(QuestNotice notice)
    : View("gameplay.quest.PopUp_QuestNotification"),
      atTheLeftEdge(AdmobManager::getInstance().holdsTopCentre() ||
                    AchievementManager::getInstance().isBannerInTheGap())
{
    switch (notice.kind) {
    case QuestNotice::Kind::quest: {
        const std::size_t lettersInTwoLines = atTheLeftEdge ? 62 : 70;
        const std::string_view quest = DatabaseQuest::getDescription(notice.idLevel, notice.idQuestInLevel);
        say(quest.size() <= lettersInTwoLines ? shortQuest : longQuest, "YOU COMPLETED A QUEST!", quest);
        break;
    }
    case QuestNotice::Kind::level:
        say(level, numbered("YOU COMPLETED ALL THE QUESTS IN LEVEL ", notice.idLevel, " !"),
            "PLEASE OPEN THE QUEST PANEL TO VIEW YOUR NEXT QUEST!");
        break;
    case QuestNotice::Kind::allLevels:
        say(lastLevel, "CONGRATULATION! YOU HAVE COMPLETED ALL THE LEVELS!",
            "NOW, YOU CAN PLAY THE SPRINT MODE. DON'T WORRY, ALL OF YOUR PROGRESSES HERE HAVE BEEN SAVED!");
        break;
    }
}

void PopUp_QuestNotification::say(Page page, std::string_view heading, std::string_view line)
{
    gotoFrame(atTheLeftEdge ? page + pagesPerPlace : page);
    setText("messageType_txt", heading);
    setText("questDescription_txt", line);
}

void PopUp_QuestNotification::init()
{
    SoundManager::getInstance().play_sFX_Notification();
    setTakesPointer(false);
    const double away = -bounds().height;
    setY(away);
    tween({.y = 0, .time = 0.5s, .ease = Ease::outCirc});
    tween({.y = away, .time = 0.5s, .delay = 2.5s, .ease = Ease::outCirc, .onComplete = [this] { remove(); }});
}

} // namespace game
