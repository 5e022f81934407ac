#include "Scenario.h"

namespace play {
namespace {

using TradingDay = Scenario;

TEST_F(TradingDay, FirstDayChangesTheMoneyByItsReportedProfit)
{
    player.startNewGame();
    player.goTo(Shopkeeper::hill);
    player.buyStand(2);
    EXPECT_EQ(player.money(), 2500);

    player.openStand(2);
    player.hold("goodsBox1_mc/increaseStock_btn", 3);
    EXPECT_EQ(player.text("standStockSpace_txt"), "10 / 10");

    player.openShop();
    EXPECT_EQ(player.money(), 2500 - 9 * 8 - 5 - 50);
    player.tradeUntilClosing();
    EXPECT_GT(player.number("totalIncome_txt"), 0);
    EXPECT_EQ(player.money() - 2500, player.number("totalProfit_txt"));
}

TEST_F(TradingDay, LateGameGoesOnFromDayToDay)
{
    continueFrom(SavedGame::lateGame());
    player.goTo(Shopkeeper::market);
    player.playDay();
    player.playDay();
    EXPECT_EQ(player.text("day_txt"), "DAY 9");
}

} // namespace
} // namespace play
