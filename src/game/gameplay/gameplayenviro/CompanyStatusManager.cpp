/*
 * Fills the company's page with its money, the days played, the best profit so far, and a table of
 * results. The table has a row for each environment and one for their sum, all read afresh at each
 * call. Nothing here updates itself, so the page must be refilled to show later changes.
 */
#include "game/gameplay/gameplayenviro/CompanyStatusManager.h"

#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

namespace game {

using StringOperation::getSplitNumberStringBy3;

void SingleCompanyStatusPerEnviro::updateAppearance(int stands, std::int64_t itemsSold, Gold income,
                                                    Gold expenses) const
{
    setText("numberOfStand_txt", std::to_string(stands));
    setText("itemSold_txt", std::to_string(itemsSold));
    setText("income_txt", getSplitNumberStringBy3(income));
    setText("expenses_txt", getSplitNumberStringBy3(expenses));
    // Derived here from the two figures above it, so a row cannot disagree with itself. An income
    // of 300 with expenses of 450 gives -150.
    setText("profit_txt", getSplitNumberStringBy3(income - expenses));
}

void CompanyStatusManager::reinitCompanyStatusManager() const
{
    const auto& state = runState();
    // A number of 0 or less stands for no date: month 0 gives "MONTH -", while month 3 gives the
    // unit followed by 3.
    const auto dated = [](std::string_view unit, int number) {
        return number > 0 ? numbered(unit, number) : std::string(unit) + '-';
    };
    setText("userMoney_txt", getSplitNumberStringBy3(state.getUserMoney()));
    setText("companyAssetsValue_txt", getSplitNumberStringBy3(GamePlayDataManager::getCompanyAssetsValue()));
    setText("userSavedMoney_txt", getSplitNumberStringBy3(state.getSavedMoney()));
    setText("monthPlaying_txt", dated("MONTH ", state.getIdMonthNow()));
    setText("dayPlaying_txt", dated("DAY ", state.getIdDayNow()));
    setText("bestProfitEver_txt", getSplitNumberStringBy3(state.getAmountOfTheBestProfitEver()));
    setText("monthOfBestProfitEver_txt", dated("MONTH ", state.getMonthOfTheBestProfitEver()));
    setText("dayOfBestProfitEver_txt", dated("DAY ", state.getDayOfTheBestProfitEver()));

    const auto row = [this](int number) -> auto&
    {
        return child<SingleCompanyStatusPerEnviro>(numbered("singleCompanyStatusPerEnviro", number, "_mc"));
    };
    const auto& enviros = GamePlayEnviroPanel::getInstance().getEnviroPVKs();
    // Rows are found by the environment's id, not by its place in the list, so the order of the
    // list does not matter.
    for (const auto& enviro : enviros)
        row(enviro->getIdEnviro())
            .updateAppearance(enviro->getNumberOfStand(), enviro->getTotalItemSold(), enviro->getTotalIncome(),
                              enviro->getTotalExpenses());
    // The sum takes the row after the last environment, number 6 when there are five. The artwork
    // must have a clip with that number.
    row(DatabaseEnviro::count + 1)
        .updateAppearance(enviros.sum(&EnviroPVK::getNumberOfStand), enviros.sum(&EnviroPVK::getTotalItemSold),
                          enviros.sum(&EnviroPVK::getTotalIncome), enviros.sum(&EnviroPVK::getTotalExpenses));
}

} // namespace game
