#pragma once

#include "game/Popup.h"

namespace game {

/// The report at closing time. Opening it also enters the day in the books; closing it removes it.
class PopUp_TodayReport : public Popup {
public:
    PopUp_TodayReport();

    void reinitTodayReport();

private:
    void init() override;
    void onSlidOut() override { remove(); }
    /// Writes a figure for each place and their total, and returns the total.
    Gold showColumn(std::string_view lines, std::string_view total, const auto& figure) const;
};

} // namespace game
