#pragma once

#include "game/EdgeStrip.h"
#include "game/animationeffects/VoskStarsEffect.h"

namespace game {

/// The banner of the achievement last unlocked. Each unlock starts its four seconds afresh. It keeps the presses made
/// on it, so it only ever hangs where it hides no button that the player can reach.
class PopUp_NewAchievementUnlocked : public EdgeStrip {
public:
    PopUp_NewAchievementUnlocked() : EdgeStrip("gameplay.achievement.PopUp_NewAchievementUnlocked", cards, true) {}

    void reinitNewAchievementUnlocked(int id);

private:
    /// From the card liked best, each drawn where it hangs best: in the gap beside the clock, in the right-hand
    /// column, below the gap, below the clock, and over the money.
    enum Card { inTheGap, inTheColumn, belowTheGap, belowTheClock, overTheMoney, cards };

    int frameIn(int card) const override
    {
        constexpr std::array<int, cards> frames{1, 2, 4, 5, 3};
        return frames.at(static_cast<std::size_t>(card));
    }
    void fill() override;

    int idAchievement = 1;
    OwnerList<VoskStarsEffect> arrayOfVoskStarsEffects{*this};
};

} // namespace game
