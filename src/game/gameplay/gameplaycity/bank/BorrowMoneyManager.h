#pragma once

#include "game/gameplay/gameplaycity/bank/BankPanel.h"

namespace game {

/// The four loans, each open to a company whose stands are worth enough and whose money has room for the sum.
class BorrowMoneyManager : public BankPanel {
public:
    /// With the package.
    static constexpr ZBEventType<int> EVENT_BORROW_MONEY{"EVENT_BORROW_MONEY"};

    void refresh() override;
};

} // namespace game
