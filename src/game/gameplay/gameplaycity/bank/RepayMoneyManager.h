#pragma once

#include "game/gameplay/gameplaycity/bank/BankPanel.h"

namespace game {

/// The debt, which is repaid all at once or not at all.
class RepayMoneyManager : public BankPanel {
public:
    static constexpr EventType EVENT_REPAY_MONEY{"EVENT_REPAY_MONEY"};

    /// Only while there is a debt.
    static Gold getSumOwed();
    void refresh() override;
};

} // namespace game
