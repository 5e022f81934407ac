#pragma once

#include "game/View.h"

namespace game {

/// The yes or no of the town's counters. No hides it; after yes it stays until its owner takes it away.
class PopUp_BankTransactionConfirmation : public View {
public:
    PopUp_BankTransactionConfirmation() : View("gameplay.gameplaycity.PopUp_BankTransactionConfirmation") {}

    void reinitBankTransactionConfirmation(const Callback& functionOfApproval, const Callback& functionOfCancellation)
    {
        setVisible(true);
        onClick("yes_btn", functionOfApproval);
        onClick("no_btn", [this, functionOfCancellation] {
            functionOfCancellation();
            setVisible(false);
        });
    }
};

} // namespace game
