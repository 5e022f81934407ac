#pragma once

#include "game/View.h"

namespace game {

/// A request to move money, which the player is asked about first.
struct MoneyTransaction {
    /// Ask nothing; only say so if the money is not there.
    bool onlyNeedTheInsufficientWarning = false;
    /// Negative when the player pays.
    Gold moneyValueOfApproval = 0;
    /// Runs once the money has moved.
    Callback functionOfApproval{};
    /// In place of the usual question.
    std::string optionalMessageToSay{};
};

/// Raised by anything on the shop floor, and answered by `GamePlayManager`.
inline constexpr ZBEventType<const MoneyTransaction&> EVENT_DO_MONEY_TRANSACTION{"EVENT_DO_MONEY_TRANSACTION"};

} // namespace game
