/*
 * Draws the level buttons and the quests of the chosen level. A press on a reached level runs
 * showLevel again, which redraws all the buttons as well as the rows, so the highlight and the
 * list stay together.
 */
#include "game/gameplay/quest/QuestManagerUI.h"

#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

void QuestManagerUI::reinit()
{
    showLevel(runState().getIdLevelOfQuestProgressNow());
}

void QuestManagerUI::showLevel(int idLevel)
{
    for (int level = 1; level <= DatabaseQuest::levelCount; ++level) {
        // The current level counts as reached, even with quests still open.
        const bool isReached = level <= runState().getIdLevelOfQuestProgressNow();
        Clip& button = child(numbered("singleLevelBtn", level, "_mc"));
        button.gotoFrame(level == idLevel ? 2 : 1);
        button.setText("idLevel_txt", isReached ? numbered("LEVEL ", level) : "");
        button.setChildVisible("locker_mc", !isReached);
        // Both cases are set on each pass, because progress may have changed since the last
        // drawing.
        if (isReached)
            onClickWithDrip(button, [this, level] { showLevel(level); });
        else
            ignoreClicks(button);
    }
    showQuests(idLevel);
}

void QuestManagerUI::showQuests(int idLevel) const
{
    const int quests = DatabaseQuest::getNumberOfQuestInLevel(idLevel);
    Clip& picture = child("picture_mc");
    // The picture fills the room that a short list leaves: frame 1 for up to two quests, frame 2
    // for three, hidden from four on.
    picture.setVisible(quests < 4);
    picture.gotoFrame(quests < 3 ? 1 : 2);
    // Runs to the longest level's count, so that rows left over from a longer list are hidden.
    for (int index = 1; index <= std::ranges::max(DatabaseQuest::questsPerLevel); ++index) {
        const bool exists = index <= quests;
        Clip& row = child(numbered("singleQuest", index, "_mc"));
        Clip& number = child(numbered("idQuest", index, "_mc"));
        row.setVisible(exists);
        number.setVisible(exists);
        if (!exists)
            continue;
        number.setText("idQuest_txt", std::to_string(index));
        row.setText("questDescription_txt", DatabaseQuest::getDescription(idLevel, index));
        row.setChildVisible("questCompleted_mc", QuestManager::getInstance().isQuestCompleted(idLevel, index));
    }
}

} // namespace game
