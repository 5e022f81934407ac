#pragma once

#include "game/EdgeStrip.h"

namespace game {

/// Tells the player, at the foot of the stage, that the game can no longer save, or that it can again. Every tap
/// passes through it to whatever lies beneath.
class PopUp_SavingNotice : public EdgeStrip {
public:
    PopUp_SavingNotice() : EdgeStrip("PopUp_SavingNotice", places, false, Edge::foot) {}

    void reinitSavingNotice(bool savingWorks);

private:
    /// The frames of the artwork for each place: between the place's arrows and the right-hand column, and a
    /// slimmer one along the very foot, below the figures of a window.
    enum News { savingFailed = 1, savingWorksAgain, framesPerPlace = savingWorksAgain };
    enum Place { aboveTheFoot, alongTheFoot, places };

    int frameIn(int place) const override { return news + place * framesPerPlace; }
    void fill() override {}

    News news = savingFailed;
};

} // namespace game
