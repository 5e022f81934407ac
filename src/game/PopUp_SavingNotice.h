#pragma once

#include "game/View.h"

namespace game {

/// Tells the player, at the foot of the stage, that the game can no longer save, or that it can again. Every tap
/// passes through it to whatever lies beneath.
class PopUp_SavingNotice : public View {
public:
    PopUp_SavingNotice() : View("PopUp_SavingNotice") {}

    void reinitSavingNotice(bool savingWorks);

private:
    /// The frames of the artwork.
    enum News { savingFailed = 1, savingWorksAgain };

    void init() override { setTakesPointer(false); }
};

} // namespace game
