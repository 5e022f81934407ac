#pragma once

#include "game/OwnerList.h"
#include "game/gameplay/gameplaycity/TownBuilding.h"
#include "game/gameplay/gameplaycity/halloffame/PopUp_AchievementInfo.h"

namespace game {

/// A gallery with a plaque for each achievement.
class PVKHallOfFame : public TownBuilding {
public:
    PVKHallOfFame();

private:
    void activateDesks() override;
    Clip& plaque(int id) const { return child(numbered("achievement", id, "_mc")); }
    /// 0 selects none.
    void showPlaques(int idSelected) const;

    OwnerList<PopUp_AchievementInfo> arrayOfPopUp_AchievementInfos{*this};
};

} // namespace game
