#pragma once

#include "game/Popup.h"

namespace game {

/// The monthly chart and the goods report, on two tabs. Closing it removes it.
class PopUp_Reports : public Popup {
public:
    static constexpr int ID_REPORT_SHOWN_MONTHLY_CHART = 1;
    static constexpr int ID_REPORT_SHOWN_YESTERDAY_GOODS_SELLING = 2;

    PopUp_Reports();

    void reinitReports();

private:
    void init() override;
    void onSlidOut() override { remove(); }
    void showReport(int idReport) const;
};

} // namespace game
