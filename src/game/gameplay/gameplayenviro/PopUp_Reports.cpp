/*
 * Shows either the monthly chart or the goods report and sets the two tab buttons to match. Each
 * opening starts on the chart, and showReport switches both pages and both buttons together, so
 * they can't disagree.
 */
#include "game/gameplay/gameplayenviro/PopUp_Reports.h"

#include "game/gameplay/gameplayenviro/Report_MonthlyIncomeAndExpensesChart.h"

namespace game {

PopUp_Reports::PopUp_Reports()
    : Popup("gameplay.gameplayenviro.PopUp_Reports", {Axis::x, -floorWidth, 0.5s}, {Axis::x, floorWidth, 0.3s})
{
}

void PopUp_Reports::init()
{
    onClick("chartBtn_mc", [this] { showReport(ID_REPORT_SHOWN_MONTHLY_CHART); });
    onClick("goodsBtn_mc", [this] { showReport(ID_REPORT_SHOWN_YESTERDAY_GOODS_SELLING); });
    onClick("close_btn", [this] { removeUsingTween(); });
}

void PopUp_Reports::reinitReports()
{
    attachUsingTween();
    showReport(ID_REPORT_SHOWN_MONTHLY_CHART);
}

void PopUp_Reports::showReport(int idReport) const
{
    const bool isChart = idReport == ID_REPORT_SHOWN_MONTHLY_CHART;
    auto& chart = child<Report_MonthlyIncomeAndExpensesChart>("report_MonthlyIncomeAndExpensesChart_mc");
    // Choosing the chart tab goes back to the current month, even if the chart is already open.
    if (isChart)
        chart.showCurrentMonth();
    chart.setVisible(isChart);
    setChildVisible("report_GoodsSelling_mc", !isChart);
    // On these buttons frame 1 marks the open tab and frame 2 the other.
    child("chartBtn_mc").gotoFrame(isChart ? 1 : 2);
    child("goodsBtn_mc").gotoFrame(isChart ? 2 : 1);
}

} // namespace game
