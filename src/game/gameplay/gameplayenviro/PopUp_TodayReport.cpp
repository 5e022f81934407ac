/*
 * Shows the day's income, cost and profit for each environment and enters the day in the books.
 * reinitTodayReport fills the columns, then passes their totals to recordDay for the run state and
 * the environments' totals, and to reportDay for quests and achievements. Since opening it has
 * these lasting effects, it must happen once for each day: a second call would add the same day to
 * the totals again.
 */
#include "game/gameplay/gameplayenviro/PopUp_TodayReport.h"

#include "game/AdmobManager.h"
#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

using enum DatabaseAchievements::Id;
using enum DatabaseQuest::Id;
using StringOperation::getGoldText;

namespace {

const OwnerList<EnviroPVK>& enviros()
{
    return GamePlayEnviroPanel::getInstance().getEnviroPVKs();
}

void recordDay(Gold income, Gold expenses)
{
    auto& state = runState();
    state.setIncomeDay(state.getIdDayNow(), income);
    state.setExpensesDay(state.getIdDayNow(), expenses);
    for (const auto& enviro : enviros())
        enviro->addTodayToTotals();
    // A strict comparison, so a day that only equals the record leaves the earlier date standing.
    // With a best of 300, income 500 and expenses 200 change nothing, while expenses 190 set a new
    // best of 310.
    if (income - expenses > state.getAmountOfTheBestProfitEver()) {
        state.setAmountOfTheBestProfitEver(income - expenses);
        state.setMonthOfTheBestProfitEver(state.getIdMonthNow());
        state.setDayOfTheBestProfitEver(state.getIdDayNow());
    }
}

// The order decides which banner stays when several are earned at once.
void reportDay(int itemsSold, Gold profit)
{
    auto& quests = QuestManager::getInstance();
    auto& achievements = AchievementManager::getInstance();
    // Each quest gets the day's count whether or not its target is met; no threshold is tested
    // here.
    for (const auto quest : {ID_QUEST_SELL_3_ITEMS_A_DAY, ID_QUEST_SELL_50_GOODS_A_DAY, ID_QUEST_SELL_100_GOODS_A_DAY,
                             ID_QUEST_SELL_150_GOODS_A_DAY})
        quests.updateStatus(quest, itemsSold);
    for (const auto achievement : {ID_ACHIEVEMENT_SELL_20_ITEMS_A_DAY, ID_ACHIEVEMENT_SELL_A_TYPE_OF_GOODS})
        achievements.checkAchievement(achievement, itemsSold);
    for (const auto quest :
         {ID_QUEST_GAIN_PROFIT_100_GOLD_A_DAY, ID_QUEST_GET_PROFIT_500_GOLD_A_DAY, ID_QUEST_GET_PROFIT_1000_GOLD_A_DAY,
          ID_QUEST_GET_PROFIT_2000_GOLD_A_DAY, ID_QUEST_GET_PROFIT_5000_GOLD_A_DAY})
        quests.updateStatus(quest, profit);
    for (const auto achievement : {ID_ACHIEVEMENT_GET_PROFIT_200_GOLD_A_DAY, ID_ACHIEVEMENT_GOT_PROFIT_2500_GOLD_A_DAY})
        achievements.checkAchievement(achievement, profit);
    // These get no figure and have to look up what they need, so recordDay must have entered the
    // day before.
    for (const auto achievement :
         {ID_ACHIEVEMENT_OWN_50000_GOLD_TOTAL_PROFIT, ID_ACHIEVEMENT_HAVE_TOTAL_PROFIT_100000_GOLD,
          ID_ACHIEVEMENT_OWN_100000_GOLD_COMPANY_ASSET_VALUE})
        achievements.checkAchievement(achievement);
}

} // namespace

PopUp_TodayReport::PopUp_TodayReport()
    : Popup("gameplay.gameplayenviro.PopUp_TodayReport", {Axis::y, runtime::stageHeight, 0.7s, Ease::outElastic},
            {Axis::y, runtime::stageHeight, 0.3s})
{
}

void PopUp_TodayReport::init()
{
    onClick("yes_btn", [this] {
        // The banner belongs to this popup: reinitTodayReport shows it, and it has to go when the
        // report does.
        AdmobManager::getInstance().hideBanner();
        removeUsingTween();
    });
}

// The figure may be a pointer to a member or a lambda, which is why it goes through std::invoke.
// The first sum joins text, one line for each environment, and the second adds gold: figures of
// 120 and 80 give two lines and a total of 200.
Gold PopUp_TodayReport::showColumn(std::string_view lines, std::string_view total, const auto& figure) const
{
    setText(lines,
            enviros().sum([&](const EnviroPVK& enviro) { return getGoldText(std::invoke(figure, enviro)) + '\n'; }));
    const Gold sum = enviros().sum(figure);
    setText(total, getGoldText(sum));
    return sum;
}

void PopUp_TodayReport::reinitTodayReport()
{
    AdmobManager::getInstance().showBanner(BannerPosition::topCentre);
    SoundManager::getInstance().play_vOI_Yap();
    SoundManager::getInstance().play_sFX_Notification();
    attachUsingTween();

    // The names and the three columns go through the environments in the same order, one line for
    // each, which is what keeps the rows level.
    setText("details_txt", enviros().sum(&EnviroPVK::getLineOfStands));
    const Gold income = showColumn("income_txt", "totalIncome_txt", &EnviroPVK::getTodayIncomeInGold);
    const Gold expenses = showColumn("expenses_txt", "totalExpenses_txt", &EnviroPVK::getDailyCost);
    // Uses the same two figures as the columns before it, so its total equals income minus
    // expenses.
    const Gold profit = showColumn("profit_txt", "totalProfit_txt", [](const EnviroPVK& enviro) {
        return enviro.getTodayIncomeInGold() - enviro.getDailyCost();
    });
    child("profitOrLoss_mc").gotoFrame(profit >= 0 ? 1 : 2);
    // The frame already tells profit from loss, so the sign is dropped: a loss of 50 shows frame 2
    // and the amount 50. Zero counts as a profit.
    setText("totalProfitOrLoss_txt", getGoldText(std::abs(profit)));

    // Must come before reportDay, whose last checks rely on books that include today.
    recordDay(income, expenses);
    reportDay(enviros().sum(&EnviroPVK::getNumberOfItemSoldToday), profit);
}

} // namespace game
