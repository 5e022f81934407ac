#pragma once

#include "game/Popup.h"

namespace game {

/// Asks whether to leave the game.
class PopUp_QuitConfirmation : public Popup {
public:
    PopUp_QuitConfirmation();

    void reinitQuitConfirmation() { attachUsingTween(); }

private:
    void init() override;
    /// The player may still change their mind while it slides away.
    bool acceptsClicks() const override { return true; }
    static void quitApplication();
};

} // namespace game
