#pragma once

#include "game/Popup.h"
#include "game/database/DatabaseAchievements.h"
#include "game/gameplay/achievement/AchievementManager.h"

namespace game {

/// Says what an achievement asks for, whether or not it has been earned.
class PopUp_AchievementInfo : public Popup {
public:
    PopUp_AchievementInfo()
        : Popup("gameplay.gameplaycity.halloffame.PopUp_AchievementInfo", {Axis::y, runtime::stageHeight, 0.3s},
                {Axis::y, runtime::stageHeight, 0.3s})
    {
    }

    void reinitAchievementInfo(int idAchievement)
    {
        attachUsingTween();
        setText("name_txt", DatabaseAchievements::getName(idAchievement));
        setText("info_txt", DatabaseAchievements::getDescription(idAchievement));
        // The same picture as on the plaque, greyed and locked while it is still to earn.
        const bool earned = AchievementManager::getInstance().isAchievementUnlocked(idAchievement);
        child("picture_mc").gotoFrame(earned ? idAchievement : idAchievement + DatabaseAchievements::count);
        child("mark_mc").gotoFrame(earned ? 1 : 2);
    }

private:
    void init() override
    {
        onClick("close_btn", [this] { removeUsingTween(); });
    }
};

} // namespace game
