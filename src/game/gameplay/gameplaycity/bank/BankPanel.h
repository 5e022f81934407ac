#pragma once

#include "game/View.h"

namespace game {

/// The panel of one of the bank's four services. It only asks; the window moves the money.
class BankPanel : public View {
public:
    /// Called each time that its service is chosen.
    virtual void refresh() = 0;
};

} // namespace game
