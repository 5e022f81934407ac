#pragma once

#include "game/Popup.h"

namespace game {

/// Warns that a payment would leave too little to start the next day, and lets the player go on all the same.
class PopUp_DefisitConfirmation : public Popup {
public:
    PopUp_DefisitConfirmation();

    void reinitDefisitConfirmation(Gold itemPrice, Callback onApproved);

private:
    void init() override;

    Callback functionOfApproval;
};

} // namespace game
