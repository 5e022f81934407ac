#pragma once

#include "game/Popup.h"

namespace game {

/// The quest book, with a tab for the quests and one for the company. A sprint has only the second.
class PopUp_QuestManager : public Popup {
public:
    static constexpr int ID_SUB_MODUL_QUEST_STATUS_MANAGER = 1;
    static constexpr int ID_SUB_MODUL_COMPANY_STATUS_MANAGER = 2;

    PopUp_QuestManager();

    void reinitQuestManager();

private:
    void init() override;
    void showSubModul(int idSubModul) const;
};

} // namespace game
