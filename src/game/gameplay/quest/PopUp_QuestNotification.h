#pragma once

#include "game/View.h"

namespace game {

struct QuestNotice {
    enum class Kind { quest, level, allLevels };

    Kind kind = Kind::quest;
    int idLevel = 1;
    int idQuestInLevel = 1;
};

/// Comes down from the top edge for three seconds, and removes itself.
class PopUp_QuestNotification : public View {
public:
    explicit PopUp_QuestNotification(QuestNotice notice);

private:
    /// The frames of the artwork, each only as tall as its words, so as to hide little. They hang between the clock
    /// and the money; the same pages follow at the left edge, for when the day report keeps the top centre for its
    /// banner or a trophy holds the gap there.
    enum Page { shortQuest = 1, longQuest, level, lastLevel, pagesPerPlace = lastLevel };

    void init() override;
    void say(Page page, std::string_view heading, std::string_view line);

    bool atTheLeftEdge;
};

} // namespace game
