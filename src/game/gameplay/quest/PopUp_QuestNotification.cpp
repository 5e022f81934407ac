#include "game/gameplay/quest/PopUp_QuestNotification.h"

#include "game/SoundManager.h"
#include "game/database/DatabaseQuest.h"

namespace game {

PopUp_QuestNotification::PopUp_QuestNotification(QuestNotice announced)
    : TopEdgeStrip("gameplay.quest.PopUp_QuestNotification", 1, places, false), notice(announced)
{
    switch (notice.kind) {
    case QuestNotice::Kind::quest:
        heading = "YOU COMPLETED A QUEST!";
        line = DatabaseQuest::getDescription(notice.idLevel, notice.idQuestInLevel);
        break;
    case QuestNotice::Kind::level:
        heading = numbered("YOU COMPLETED ALL THE QUESTS IN LEVEL ", notice.idLevel, " !");
        line = "PLEASE OPEN THE QUEST PANEL TO VIEW YOUR NEXT QUEST!";
        break;
    case QuestNotice::Kind::allLevels:
        heading = "CONGRATULATION! YOU HAVE COMPLETED ALL THE LEVELS!";
        line = "NOW, YOU CAN PLAY THE SPRINT MODE. DON'T WORRY, ALL OF YOUR PROGRESSES HERE HAVE BEEN SAVED!";
        break;
    }
}

int PopUp_QuestNotification::frameIn(int place) const
{
    int page = lastLevel;
    switch (notice.kind) {
    case QuestNotice::Kind::quest: {
        const std::size_t lettersInTwoLines = place == atTheLeftEdge ? 62 : 70;
        page = line.size() <= lettersInTwoLines ? shortQuest : longQuest;
        break;
    }
    case QuestNotice::Kind::level:
        page = level;
        break;
    case QuestNotice::Kind::allLevels:
        break;
    }
    return page + place * pagesPerPlace;
}

void PopUp_QuestNotification::fill()
{
    setText("messageType_txt", heading);
    setText("questDescription_txt", line);
}

void PopUp_QuestNotification::init()
{
    SoundManager::getInstance().play_sFX_Notification();
    hang();
    const double away = -restingPlace().bottom();
    setY(away);
    tween({.y = 0, .time = 0.5s, .ease = Ease::outCirc});
    tween({.y = away, .time = 0.5s, .delay = 2.5s, .ease = Ease::outCirc, .onComplete = [this] {
               unhang();
               remove();
           }});
}

} // namespace game
