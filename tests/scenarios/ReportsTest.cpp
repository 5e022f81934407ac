/*
 * Plays the report screens as a player would and compares what they display with figures planted
 * in a saved game or earned by trading. The first fixture loads a record, walks to the hill and
 * opens the reports, and its helpers turn the chart, goods page and company status into strings
 * and rectangles. The sprint fixture instead starts a timed game and trades day by day, so its
 * expected sums come from the reports themselves. Order matters throughout: a record must be
 * filled in before it is continued, and pending sounds are drained before a check that a step is
 * silent.
 */
#include "Scenario.h"
#include "game/Types.h"

namespace play {
namespace {

using game::numbered;
using testing::ElementsAre;
using testing::IsEmpty;

class Reports : public Scenario {
protected:
    void openReportsOf(const SavedGame& game)
    {
        continueFrom(game);
        player.goTo(Shopkeeper::hill);
        player.press("report_btn");
    }

    std::string axis() const
    {
        return player.text("topLimit_txt") + ' ' + player.text("middleLimit_txt") + ' ' + player.text("lowLimit_txt");
    }

    // Gives the bar's rectangle on the stage, where y grows downwards, so the y of a bar is its
    // top edge. Days count from 1, one more than the index into the saved days.
    runtime::Rect bar(std::string_view colour, int day) const
    {
        return player.get(numbered(colour, day, "_mc")).bounds();
    }

    static std::string row(int number) { return numbered("singleStandDataForGoodsSellingReport", number, "_mc"); }

    // Tries all five possible boxes and leaves out those not in view, so the length of the result
    // is also a check on how many boxes the row displays.
    std::vector<std::string> goodsSoldIn(int number) const
    {
        std::vector<std::string> lines;
        for (int box = 1; box <= 5; ++box)
            if (const std::string detail = row(number) + numbered("/singleGoodsSellingDetail", box, "_mc");
                player.sees(detail))
                lines.push_back(player.text(detail + "/sold_txt") + ", " + player.text(detail + "/soldPercentage_txt"));
        return lines;
    }

    std::vector<std::string> texts(const std::string& within, std::initializer_list<std::string> fields) const
    {
        std::vector<std::string> found;
        for (const std::string& field : fields)
            found.push_back(player.text(std::string(within).append("/").append(field).append("_txt")));
        return found;
    }

    // Rows 1 to 5 are the places and row 6 is their sum. The strings come in the order stands,
    // goods sold, income, expenses, profit.
    std::vector<std::string> statusRow(int number) const
    {
        return texts(numbered("singleCompanyStatusPerEnviro", number, "_mc"),
                     {"numberOfStand", "itemSold", "income", "expenses", "profit"});
    }

    std::vector<std::string> bestDay() const
    {
        return texts("CompanyStatusManager", {"bestProfitEver", "monthOfBestProfitEver", "dayOfBestProfitEver"});
    }

    void openCompanyStatus()
    {
        player.press("assistant_btn");
        player.tap("companyStatusBtn_mc");
    }
};

TEST_F(Reports, ChartScaleStepsUpToHoldTheLargestFigure)
{
    // A figure equal to a limit still fits under it: 500 keeps the 500 scale and 501 moves on to
    // 1K. Above 32000 the top comes from the figure itself. The middle is a half and the low mark
    // a tenth, cut to whole thousands once they reach 1K, so 45900 gives 45K, 22K (22950) and 4K
    // (4590).
    const std::vector<std::pair<Numbers, std::string>> daysAndAxes{
        {{0, 0}, "100 50 10"},    {{500, 20}, "500 250 50"},  {{20, 501}, "1K 500 100"},
        {{1001, 0}, "2K 1K 200"}, {{2500, 0}, "4K 2K 400"},   {{8000, 0}, "8K 4K 800"},
        {{8001, 0}, "16K 8K 1K"}, {{0, 32000}, "32K 16K 3K"}, {{45900, 0}, "45K 22K 4K"}};
    for (const auto& [day, labels] : daysAndAxes) {
        SavedGame game = SavedGame::quietTown(4000);
        game.days[6] = day;
        openReportsOf(game);
        EXPECT_EQ(axis(), labels);
        // Only a day that earned more than it cost gets the mark, so neither the empty day nor the
        // one with 20 against 501 has it.
        EXPECT_EQ(player.sees("bestProfit_mc"), day[0] > day[1]) << labels;
        EXPECT_FALSE(player.sees("prevMonth_btn") || player.sees("nextMonth_btn"));
    }
}

TEST_F(Reports, BarsAreToScaleAndTheEarliestBestDayIsCrowned)
{
    SavedGame game = SavedGame::quietTown(4000);
    // Days 3 and 5 both earn 800 (1000 - 200 and 1300 - 500), so the tie must go to day 3. Day 1
    // has the largest income but earns only 500; its 2000 sets the top of the scale, which puts
    // day 3's 1000 on the middle line.
    game.days[0] = {2000, 1500};
    game.days[2] = {1000, 200};
    game.days[4] = {1300, 500};
    openReportsOf(game);
    EXPECT_NEAR(bar("green", 1).y, player.get("topLimit_txt").bounds().centre().y, 2);
    EXPECT_NEAR(bar("green", 3).y, player.get("middleLimit_txt").bounds().centre().y, 2);
    // Both bars share one scale, so the ratio of heights is that of the figures, 1500 / 2000.
    EXPECT_NEAR(bar("red", 1).height / bar("green", 1).height, 0.75, 0.001);
    EXPECT_NEAR(player.get("bestProfit_mc").x(), bar("green", 3).centre().x, 0.01);
    EXPECT_NEAR(player.get("bestProfit_mc").y(), bar("green", 3).y - 22, 0.01);
}

TEST_F(Reports, BrowsingKeepsTheLargerScaleUntilTheChartIsShownAnew)
{
    SavedGame game = SavedGame::quietTown(4000);
    game.month = 3;
    game.days[0] = {300, 800};
    // Index 14 is day 15 of month 1, two months back from the month on show. Its 9000 is over 8K
    // and needs the 16K scale, while the current month's 800 needs only 1K.
    game.daysOfEarlierMonths[14] = {9000, 100};
    openReportsOf(game);
    // Drops the sounds made so far, so that the last check of the test covers only the browsing.
    player.sounds();
    EXPECT_EQ(player.text("idMonth_txt"), "MONTH 3");
    EXPECT_FALSE(player.sees("nextMonth_btn"));

    player.tap("prevMonth_btn");
    player.wait(0.4);
    player.tap("prevMonth_btn");
    player.wait(0.4);
    EXPECT_FALSE(player.sees("bestProfit_mc")) << "it waits for the last bars to grow";
    player.wait(0.1);
    EXPECT_TRUE(player.sees("bestProfit_mc"));
    EXPECT_EQ(player.text("idMonth_txt"), "MONTH 1");
    EXPECT_FALSE(player.sees("prevMonth_btn"));

    player.tap("nextMonth_btn");
    player.press("nextMonth_btn");
    // Month 2 has no trade of its own, yet the axis keeps the 16K that month 1 called for.
    EXPECT_EQ(axis(), "16K 8K 1K");
    EXPECT_FALSE(player.sees("bestProfit_mc"));

    player.tap("prevMonth_btn");
    // Choosing the chart again returns to the current month and works the scale out afresh from
    // its 800.
    player.tap("chartBtn_mc");
    EXPECT_EQ(player.text("idMonth_txt"), "MONTH 3");
    EXPECT_EQ(axis(), "1K 500 100");
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(Reports, GoodsPageGivesTheWholePartOfTheExactPercentage)
{
    SavedGame game = SavedGame::quietTown(4000);
    game.stands[0].type = 5;
    // The last two numbers of a box are its stock and what it sold. 29 of 50 is a trap for
    // floating point, where 0.58 * 100 comes out just under 58 and would be cut to 57. The box
    // with no stock must give 0 % and not divide by zero.
    game.stands[0].boxes = {{2, 1, 9, 50, 29}, {2, 2, 9, 3, 2}, {2, 3, 9, 3, 1}, {2, 4, 9, 4, 4}, {3, 1, 9, 0, 0}};
    openReportsOf(game);
    player.tap("goodsBtn_mc");
    EXPECT_FALSE(player.sees("idMonth_txt"));
    EXPECT_THAT(goodsSoldIn(1), ElementsAre("SOLD : 29 / 50, 58 %", "SOLD : 2 / 3, 66 %", "SOLD : 1 / 3, 33 %",
                                            "SOLD : 4 / 4, 100 %", "SOLD : 0 / 0, 0 %"));
}

TEST_F(Reports, GoodsPageGoesRoundThePlacesAndPicturesEachStand)
{
    const std::string place = "Report_GoodsSelling/enviroName_txt";
    SavedGame game = SavedGame::quietTown(4000);
    // A stand on the ship with every piece of equipment, painted 3 above and 4 below. The
    // equipment is there so that its absence from the picture means something.
    game.stands.push_back({5, 1, 5, std::vector<SavedGame::Box>(5), 900, Numbers(5, 1), 3, 4, 2});
    continueFrom(game);
    player.goTo(Shopkeeper::hill);
    player.buyStand(1);
    const std::string heads = saved(Slot::sellerHeads);
    player.press("report_btn");
    player.tap("goodsBtn_mc");
    EXPECT_THAT(goodsSoldIn(1), ElementsAre("SOLD : 0 / 5, 0 %", "SOLD : 0 / 5, 0 %"));
    EXPECT_THAT(goodsSoldIn(2), ElementsAre("SOLD : 0 / 0, 0 %", "SOLD : 0 / 0, 0 %")) << "it has not traded yet";

    // The places form a ring: back from the hill leads to the ship, and two steps forward from
    // there pass the hill and reach the school.
    player.tap("Report_GoodsSelling/prevEnviro_btn");
    EXPECT_EQ(player.text(place), "Ship");
    EXPECT_FALSE(player.sees(row(2)));
    EXPECT_EQ(player.get(row(1) + "/standBodyUpper_mc").currentFrame(), 3);
    EXPECT_EQ(player.get(row(1) + "/standBodyLower_mc").currentFrame(), 4);
    // The index counts matches from zero, so this asks for a second body and makes sure that the
    // row holds a single picture.
    EXPECT_FALSE(player.sees(row(1) + "/standBodyUpper_mc[1]"));
    EXPECT_FALSE(player.sees(row(1) + "/standDecor1_mc"));
    EXPECT_FALSE(player.canTap(row(1) + "/Stand"));

    player.tap("Report_GoodsSelling/nextEnviro_btn");
    player.tap("Report_GoodsSelling/nextEnviro_btn");
    EXPECT_EQ(player.text(place), "School");
    EXPECT_FALSE(player.sees(row(1)));

    player.press("close_btn");
    player.press("report_btn");
    player.tap("goodsBtn_mc");
    EXPECT_EQ(player.text(place), "Hill");
    player.press("close_btn");
    player.goTo(Shopkeeper::school);
    // Picturing the stands must not use up any of the heads kept for new sellers. Going to the
    // school first brings about a new save to compare.
    EXPECT_EQ(saved(Slot::sellerHeads), heads);
}

TEST_F(Reports, CompanyStatusSumsThePlaces)
{
    SavedGame game = SavedGame::quietTown(12345);
    game.savings = 1500;
    game.stands.push_back({.enviro = 2, .value = 500, .head = 2});
    // Each entry is goods sold, income and expenses for one place. The count of goods is displayed
    // without a thousands separator and the sums of money with one.
    game.totals[0] = {1234, 1234, 200};
    game.totals[1] = {10, 750, 2000};
    continueFrom(game);
    player.goTo(Shopkeeper::hill);
    openCompanyStatus();
    EXPECT_THAT(texts("CompanyStatusManager",
                      {"userMoney", "companyAssetsValue", "userSavedMoney", "monthPlaying", "dayPlaying"}),
                ElementsAre("12,345", "1,250", "1,500", "MONTH 1", "DAY 8"));
    EXPECT_THAT(bestDay(), ElementsAre("0", "MONTH -", "DAY -"));
    EXPECT_THAT(statusRow(1), ElementsAre("1", "1234", "1,234", "200", "1,034"));
    EXPECT_THAT(statusRow(2), ElementsAre("1", "10", "750", "2,000", "-1,250"));
    EXPECT_THAT(statusRow(5), ElementsAre("0", "0", "0", "0", "0"));
    // The sum of the rows above: 1234 + 10 goods, 1234 + 750 income, 200 + 2000 expenses, and 1984
    // - 2200 = -216.
    EXPECT_THAT(statusRow(6), ElementsAre("2", "1244", "1,984", "2,200", "-216"));
}

TEST_F(Reports, ADayOfTradeReachesTheChartTheGoodsPageAndTheStatus)
{
    SavedGame game = SavedGame::quietTown(4000);
    game.day = 15;
    game.questLevel = 12;
    continueFrom(game);
    player.goTo(Shopkeeper::hill);
    openCompanyStatus();
    player.dismissNotices();
    player.openShop();
    player.tradeUntilClosing();
    // Both goods are priced at 20, so the income divided by 20 is the number sold.
    const std::int64_t sold = player.number("totalIncome_txt") / 20;
    const std::int64_t profit = player.number("totalProfit_txt");
    ASSERT_GT(profit, 0);

    player.press("PopUp_TodayReport/yes_btn");
    EXPECT_NEAR(player.get("bestProfit_mc").x(), bar("green", 15).centre().x, 0.01);
    player.tap("goodsBtn_mc");
    // Each box began with 5, so a percentage turns back into a whole count: 40 % is 40 * 5 / 100 =
    // 2.
    const auto soldOf = [this](std::string_view box) { return player.number(box) * 5 / 100; };
    EXPECT_EQ(soldOf("soldPercentage_txt[0]") + soldOf("soldPercentage_txt[1]"), sold);
    player.press("close_btn");
    EXPECT_FALSE(player.sees("PopUp_SprintModeEnd")) << "only a sprint ends with the month";

    openCompanyStatus();
    EXPECT_THAT(bestDay(), ElementsAre(std::to_string(profit), "MONTH 1", "DAY 15"));
    EXPECT_EQ(statusRow(6)[1], std::to_string(sold));
}

class Sprint : public Scenario {
protected:
    /// As far as the last day's report. Gives the income of all the days.
    std::int64_t tradeForTheMonth()
    {
        std::int64_t income = 0;
        // The only way out is the return on day 15, before the reports are closed, so the caller
        // still has the last report open and decides when to close it.
        for (int day = 1;; ++day) {
            player.openShop();
            player.tradeUntilClosing();
            income += player.number("totalIncome_txt");
            if (day == 15)
                return income;
            player.closeReports();
            EXPECT_FALSE(player.sees("PopUp_SprintModeEnd"));
            player.skipNight();
        }
    }

    void SetUp() override
    {
        player.startSprint();
        player.goTo(Shopkeeper::hill);
        player.buyStand(2);
    }
};

TEST_F(Sprint, EndsInASummaryOfItsFifteenDaysThatOnlyNoLeaves)
{
    const std::int64_t income = tradeForTheMonth();
    // Starts from the 30000 of a sprint less the 1500 paid for the stand, because buying the stand
    // is not part of the trading result.
    const std::int64_t profit = player.money() - (30000 - 1500);
    ASSERT_LT(profit, 0) << "two goods a day cannot pay a seller";
    player.closeReports();
    player.wait(0.3);
    player.sounds();
    // The yes button must do nothing, not even click; the summary stays up for the figures read
    // next.
    player.press("PopUp_SprintModeEnd/yes_btn");
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_EQ(player.number("income_txt"), income);
    EXPECT_EQ(player.number("expenses_txt"), income - profit);
    EXPECT_EQ(player.text("profit_txt"), "G " + std::to_string(profit));
    EXPECT_EQ(player.frameOf("PopUp_SprintModeEnd"), 2) << "a loss is not cheered";

    player.tap("PopUp_SprintModeEnd/no_btn");
    EXPECT_TRUE(player.sees("MainMenu"));
    EXPECT_EQ(player.ears.music, "BGM_MainMenu");
    EXPECT_EQ(stores.savedString(), "");
}

TEST_F(Sprint, EndsEvenIfItsLastReportIsLeftOpenAllNight)
{
    tradeForTheMonth();
    // Long enough for the night to pass and the second month to begin while the report is still
    // open.
    player.wait(60);
    player.closeReports();
    player.wait(0.3);
    EXPECT_EQ(player.text("month_txt"), "MONTH 2");
    EXPECT_TRUE(player.canTap("PopUp_SprintModeEnd/no_btn"));
}

} // namespace
} // namespace play
