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
    void init() override;
    void say(std::string_view heading, std::string_view line) const;
};

} // namespace game
