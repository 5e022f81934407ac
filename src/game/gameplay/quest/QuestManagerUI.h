#pragma once

#include "game/View.h"

namespace game {

/// The quest book's page of levels, with the quests of one of them.
class QuestManagerUI : public View {
public:
    /// On the current level.
    void reinit();

private:
    void showLevel(int idLevel);
    void showQuests(int idLevel) const;
};

} // namespace game
