/*
 * Shows one month as a red expenses bar and a green income bar for each day, and lets the player
 * page between months. Both showCurrentMonth and browse choose the month and then call
 * updateAppearance, which decodes the month's report into the shared table. The scale is fitted
 * next, because the bar heights are divided by it, and the bars grow last. The marker over the
 * most profitable day waits until the final bar has grown.
 */
#include "game/gameplay/gameplayenviro/Report_MonthlyIncomeAndExpensesChart.h"

#include "runtime/Base64.h"

namespace game {

namespace {

constexpr int days = GamePlayDataManager::daysPerMonth;
// Keep these ascending: updateScale searches them with lower_bound and takes the last as the
// largest.
constexpr std::array<Gold, 8> scaleSteps{100, 500, 1000, 2000, 4000, 8000, 16000, 32000};

std::string axisLabel(Gold value)
{
    return value >= 1000 ? std::to_string(value / 1000) + 'K' : std::to_string(value);
}

} // namespace

void Report_MonthlyIncomeAndExpensesChart::init()
{
    onClick("prevMonth_btn", [this] { browse(-1); });
    onClick("nextMonth_btn", [this] { browse(1); });
    setChildVisible("bestProfit_mc", false);
}

void Report_MonthlyIncomeAndExpensesChart::showCurrentMonth()
{
    maxValue = 0;
    idMonth = runState().getIdMonthNow();
    updateAppearance();
}

void Report_MonthlyIncomeAndExpensesChart::browse(int step)
{
    idMonth = std::clamp(idMonth + step, 1, runState().getIdMonthNow());
    updateAppearance();
}

void Report_MonthlyIncomeAndExpensesChart::updateAppearance()
{
    const auto& state = runState();
    const bool isCurrent = idMonth == state.getIdMonthNow();
    // The running month is made into a report on the spot, while an earlier one is read from those
    // already stored.
    const std::string report = isCurrent ? state.makeMonthReport() : state.getMonthReportsInBase64(idMonth).value();
    arrayOfIncomeAndExpenses.updateContent(runtime::Base64::decode(report).value());
    updateScale();
    animateAllBars();
    setChildVisible("nextMonth_btn", !isCurrent);
    setChildVisible("prevMonth_btn", idMonth > 1);
    setText("idMonth_txt", numbered("MONTH ", idMonth));
}

void Report_MonthlyIncomeAndExpensesChart::updateScale()
{
    // Starts from the scale of the month shown before. A peak of 2300 gives 4000, labelled 4K, 2K
    // and 400. A peak of 0 gives 100, so the bars never divide by zero, and one above 32000 is
    // itself the scale.
    for (int day = 1; day <= days; ++day)
        maxValue = std::max({maxValue, getIncomeDay(day), getExpensesDay(day)});
    if (maxValue <= scaleSteps.back())
        maxValue = *std::ranges::lower_bound(scaleSteps, maxValue);
    setText("topLimit_txt", axisLabel(maxValue));
    setText("middleLimit_txt", axisLabel(maxValue / 2));
    setText("lowLimit_txt", axisLabel(maxValue / 10));
}

void Report_MonthlyIncomeAndExpensesChart::animateAllBars()
{
    const auto grow = [this](Clip& bar, Gold value, Callback onComplete) {
        bar.setScaleY(0);
        bar.tween({.scaleY = static_cast<double>(value) / static_cast<double>(maxValue),
                   .time = 0.5s,
                   .ease = Ease::outCirc,
                   .onComplete = std::move(onComplete)});
    };
    const Callback placeMarker = [this] { setTheBestProfit_mc(); };
    for (int day = 1; day <= days; ++day) {
        grow(child(numbered("red", day, "_mc")), getExpensesDay(day), nullptr);
        // The marker is placed from the drawn bounds of a green bar, which are too low while the
        // bar still grows.
        grow(child(numbered("green", day, "_mc")), getIncomeDay(day), day == days ? placeMarker : nullptr);
    }
}

void Report_MonthlyIncomeAndExpensesChart::setTheBestProfit_mc() const
{
    constexpr double heightOverBar = 22;
    Clip& marker = child("bestProfit_mc");
    Gold bestProfit = 0;
    for (int day = 1; day <= days; ++day) {
        // On a tie the earlier day keeps the marker, and a month without a profitable day leaves
        // it hidden.
        if (const Gold profit = getIncomeDay(day) - getExpensesDay(day); profit > bestProfit) {
            bestProfit = profit;
            const runtime::Rect bar = child(numbered("green", day, "_mc")).bounds();
            marker.setPosition({bar.centre().x, bar.y - heightOverBar});
        }
    }
    marker.setVisible(bestProfit > 0);
}

} // namespace game
