#pragma once

#include "game/animationeffects/VoskStarsEffect.h"

namespace game {

/// The banner of the achievement last unlocked. Each unlock starts its four seconds afresh.
class PopUp_NewAchievementUnlocked : public View {
public:
    PopUp_NewAchievementUnlocked() : View("gameplay.achievement.PopUp_NewAchievementUnlocked") {}

    void reinitNewAchievementUnlocked(int idAchievement);
    /// Shown between the clock and the Open shop button, where a quest notice would run into it.
    bool isInTheGap() const { return isVisible() && currentFrame() == inTheGap; }

private:
    /// The frames of the artwork: the gap beside the clock, or the right-hand column.
    enum Place { inTheGap = 1, inTheColumn };

    OwnerList<VoskStarsEffect> arrayOfVoskStarsEffects{*this};
};

} // namespace game
