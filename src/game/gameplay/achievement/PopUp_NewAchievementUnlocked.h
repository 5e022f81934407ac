#pragma once

#include "game/animationeffects/VoskStarsEffect.h"

namespace game {

/// The banner of the achievement last unlocked. Each unlock starts its four seconds afresh.
class PopUp_NewAchievementUnlocked : public View {
public:
    PopUp_NewAchievementUnlocked() : View("gameplay.achievement.PopUp_NewAchievementUnlocked") {}

    void reinitNewAchievementUnlocked(int idAchievement);

private:
    OwnerList<VoskStarsEffect> arrayOfVoskStarsEffects{*this};
};

} // namespace game
