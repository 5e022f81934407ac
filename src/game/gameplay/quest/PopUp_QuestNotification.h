#pragma once

#include "game/EdgeStrip.h"

namespace game {

struct QuestNotice {
    enum class Kind { quest, level, allLevels };

    Kind kind = Kind::quest;
    int idLevel = 1;
    int idQuestInLevel = 1;
};

/// Comes down from the top edge for three seconds, and removes itself. It has no buttons, so presses pass through it.
class PopUp_QuestNotification : public EdgeStrip {
public:
    explicit PopUp_QuestNotification(QuestNotice announced);

private:
    /// The pages of the artwork, each only as tall as its words, so as to hide little. The same pages follow for
    /// each of its cards: between the clock and the money, at the left edge, below the HUD, narrower below the
    /// clock and lower down, and low on the right, over the picture of a window that fills the stage. A narrow page
    /// for a short quest comes last, and hangs at the top where a window leaves little room.
    enum Page { shortQuest = 1, longQuest, level, lastLevel, pagesPerCard = lastLevel };
    enum Drawn { wide, atTheLeftEdge, belowTheHud, narrow, lowerDown, lowOnTheRight, narrowAndShort };
    /// From the card liked best.
    enum Card {
        betweenClockAndMoney,
        byTheLeftEdge,
        narrowAtTheTop,
        wideBelowTheHud,
        belowTheClock,
        narrowLowerDown,
        wideLowOnTheRight,
        cards
    };

    void init() override;
    int frameIn(int card) const override;
    void fill() override;

    QuestNotice notice;
    std::string heading;
    std::string_view line;
};

} // namespace game
