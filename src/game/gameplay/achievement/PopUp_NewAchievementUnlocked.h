#pragma once

#include "game/animationeffects/VoskStarsEffect.h"
#include "game/gameplay/TopEdgeStrip.h"

namespace game {

/// The banner of the achievement last unlocked. Each unlock starts its four seconds afresh. It keeps the presses made
/// on it, so it only ever hangs where it hides no button that the player can reach.
class PopUp_NewAchievementUnlocked : public TopEdgeStrip {
public:
    PopUp_NewAchievementUnlocked() : TopEdgeStrip("gameplay.achievement.PopUp_NewAchievementUnlocked", 2, places, true)
    {
    }

    void reinitNewAchievementUnlocked(int id);

private:
    /// The frames of the artwork: the gap beside the clock, the right-hand column, and over the money.
    enum Place { inTheGap, inTheColumn, overTheMoney, places };

    int frameIn(int place) const override { return place + 1; }
    void fill() override;

    int idAchievement = 1;
    OwnerList<VoskStarsEffect> arrayOfVoskStarsEffects{*this};
};

} // namespace game
