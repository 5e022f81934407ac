#pragma once

#include "game/View.h"
#include "game/gameplay/GamePlayDataManager.h"

namespace game {

/// A month's income and expenses as a pair of bars for each day.
class Report_MonthlyIncomeAndExpensesChart : public View {
public:
    /// On its own scale. While the player browses from there the scale only grows, so that months can be compared.
    void showCurrentMonth();

private:
    void init() override;
    void browse(int step);
    void updateAppearance();
    void updateScale();
    void animateAllBars();
    void setTheBestProfit_mc() const;

    Gold getIncomeDay(int day) const
    {
        return arrayOfIncomeAndExpenses.list(day - 1).get<Gold>(GamePlayDataManager::incomeColumn);
    }
    Gold getExpensesDay(int day) const
    {
        return arrayOfIncomeAndExpenses.list(day - 1).get<Gold>(GamePlayDataManager::expensesColumn);
    }

    int idMonth = 1;
    /// What a bar of full height stands for.
    Gold maxValue = 0;
    ZBArray arrayOfIncomeAndExpenses = GamePlayDataManager::makeMonthTable();
};

} // namespace game
