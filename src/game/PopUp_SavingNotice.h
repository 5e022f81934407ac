#pragma once

#include "game/EdgeStrip.h"

namespace game {

/// Tells the player, at the foot of the stage, that the game can no longer save, or that it can again. Every tap
/// passes through it to whatever lies beneath.
class PopUp_SavingNotice : public EdgeStrip {
public:
    PopUp_SavingNotice() : EdgeStrip("PopUp_SavingNotice", cards, false, Edge::foot) {}

    void reinitSavingNotice(bool savingWorks);

private:
    /// The frames of the artwork for each card: one between a floor's arrows and the right-hand column, a slimmer
    /// one along the very foot, below the figures of a window, and a narrow one for a foot crowded with buttons.
    enum News { savingFailed = 1, savingWorksAgain, framesPerCard = savingWorksAgain };
    enum Card { aboveTheFoot, alongTheFoot, narrow, cards };

    int frameIn(int card) const override { return news + card * framesPerCard; }
    void fill() override {}

    News news = savingFailed;
};

} // namespace game
