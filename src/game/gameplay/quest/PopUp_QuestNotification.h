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
    /// each place: between the clock and the money, at the left edge, below the HUD, narrower below the clock and
    /// lower down, beside a window that fills the rest of the top, and low on the right, over the picture of a window
    /// that fills the stage.
    enum Page { shortQuest = 1, longQuest, level, lastLevel, pagesPerPlace = lastLevel };
    enum Place { betweenClockAndMoney, atTheLeftEdge, belowTheHud, belowTheClock, lowerDown, lowOnTheRight, places };

    void init() override;
    int frameIn(int place) const override;
    void fill() override;

    QuestNotice notice;
    std::string heading;
    std::string_view line;
};

} // namespace game
