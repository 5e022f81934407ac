/*
 * Announces a completed quest, a completed level or the end of all levels. The constructor settles
 * the words from the notice, and frameIn then picks the artwork page that suits both the card and
 * the length of those words.
 */
#include "game/gameplay/quest/PopUp_QuestNotification.h"

#include "game/SoundManager.h"
#include "game/database/DatabaseQuest.h"

namespace game {

PopUp_QuestNotification::PopUp_QuestNotification(QuestNotice announced)
    : EdgeStrip("gameplay.quest.PopUp_QuestNotification", cards, false), notice(announced)
{
    switch (notice.kind) {
    case QuestNotice::Kind::quest:
        heading = "YOU COMPLETED A QUEST!";
        // line is only a view, so the description's text must outlive this notification.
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

int PopUp_QuestNotification::frameIn(int card) const
{
    // Maps each card, in order of preference, to its group of pages. Two cards share the narrow
    // pages.
    constexpr std::array<Drawn, cards> drawn{wide,   atTheLeftEdge, narrow,       belowTheHud,
                                             narrow, lowerDown,     lowOnTheRight};
    constexpr std::size_t lettersOnANarrowAndShortPage = 38;
    const Drawn pages = drawn.at(static_cast<std::size_t>(card));
    int page = lastLevel;
    switch (notice.kind) {
    case QuestNotice::Kind::quest: {
        // The extra page follows six groups of four pages, so this gives 6 * 4 + 1 = 25.
        if (card == narrowAtTheTop && line.size() <= lettersOnANarrowAndShortPage)
            return narrowAndShort * int{pagesPerCard} + shortQuest;
        constexpr std::array<std::size_t, narrowAndShort> lettersOnAShortPage{70, 62, 70, 70, 70, 70};
        // A description of 65 letters fits the short wide page (70) but needs the long one at the
        // left edge (62).
        page = line.size() <= lettersOnAShortPage.at(pages) ? shortQuest : longQuest;
        break;
    }
    case QuestNotice::Kind::level:
        page = level;
        break;
    case QuestNotice::Kind::allLevels:
        break;
    }
    // Groups count from 0 and pages from 1: the level page at the left edge is 3 + 1 * 4 = 7.
    return page + pages * int{pagesPerCard};
}

void PopUp_QuestNotification::fill()
{
    setText("messageType_txt", heading);
    setText("questDescription_txt", line);
}

void PopUp_QuestNotification::init()
{
    SoundManager::getInstance().play_sFX_Notification();
    show(2s, nullptr, [this] { remove(); });
}

} // namespace game
