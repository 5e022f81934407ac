/*
 * Plays trading days from the opening to the reports and checks that money, report texts and the
 * controls in view agree. The money tests compare the change in money over a day with the reported
 * profit. Their starting sum has to be the one from before openShop, since opening already costs
 * something. The last test builds its own keeper and store to compare whole saves at several frame
 * rates.
 */
#include "Scenario.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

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
    // By the opening 72 + 5 + 50 = 127 is spent, yet the profit is held against 2500, so the
    // report must count those costs. The price of the stand, paid earlier, stays out of it.
    EXPECT_EQ(player.money() - 2500, player.number("totalProfit_txt"));
}

TEST_F(TradingDay, ControlsLookAndMusicFollowThePhase)
{
    // Returns the names in the order of this list, which is why the expectations can use
    // ElementsAre. A name added here has to take the same position in them.
    const auto inView = [this] {
        std::vector<std::string> things;
        for (const auto* name : {"startNextDay_btn", "speedUpGame_mc", "fastenNextDay_btn", "attacherStan1_mc",
                                 "rightPanelButtonBlocker1_mc", "sellerUp_mc", "night_mc"})
            if (player.sees(name))
                things.emplace_back(name);
        return things;
    };
    const auto morning = ElementsAre("startNextDay_btn", "attacherStan1_mc", "sellerUp_mc");

    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    EXPECT_THAT(inView(), morning);

    player.openShop();
    EXPECT_THAT(inView(), ElementsAre("speedUpGame_mc", "rightPanelButtonBlocker1_mc", "sellerUp_mc"));
    EXPECT_EQ(player.ears.music, "BGM_GamePlay");

    player.tradeUntilClosing();
    EXPECT_THAT(inView(), ElementsAre("fastenNextDay_btn", "night_mc"));
    EXPECT_THAT(player.sounds(), IsSupersetOf({"VOI_Yap", "SFX_Notification"}));
    EXPECT_EQ(player.ears.music, "");

    player.closeReports();
    player.waitForClock("05:00 AM");
    EXPECT_THAT(inView(), morning);
    EXPECT_EQ(player.ears.music, "BGM_WorldMap");
}

TEST_F(TradingDay, ProposalAndReportListEveryPlace)
{
    // The Hill sells out. At the School nobody wants broccoli, nor a banana above its highest price.
    SavedGame game = SavedGame::smallShop();
    // The Hill's income comes from the last two numbers of its boxes: 20 * 2 + 10 * 1 = 50. In the
    // third stand {4, {...}} is a count and a value, so that stand gets four equal boxes.
    game.stands = {{.boxes = {{2, 3, 20, 2}, {3, 2, 10, 1}}},
                   {.enviro = 2, .slot = 1, .boxes = {{8, 1, 15, 4}, {2, 1, 41, 6}}, .head = 2},
                   {.enviro = 2, .type = 4, .boxes = {4, {1, 4, 300, 10}}, .head = 3}};
    const std::string places =
        "Hill ( 1 STANDS)\nSchool ( 2 STANDS)\nMarket ( 0 STANDS)\nBeach ( 0 STANDS)\nShip ( 0 STANDS)\n";
    continueAt(Shopkeeper::hill, game);

    player.press("startNextDay_btn");
    EXPECT_EQ(player.text("details1_txt"), places);
    EXPECT_EQ(player.text("details2_txt"), ": G  71\n: G  3,908\n: G  0\n: G  0\n: G  0\n");
    // The sum of the lines above, 71 + 3908, shown without the comma that the lines have.
    EXPECT_EQ(player.text("total_txt"), "G 3979");
    for (int place = 1; place <= 5; ++place)
        EXPECT_EQ(player.sees(game::numbered("notTrading", place, "_mc")), place > 2) << "place " << place;

    player.press("yes_btn");
    player.tradeUntilClosing();
    EXPECT_EQ(player.text("details_txt"), places);
    EXPECT_EQ(player.text("income_txt"), "G 50\nG 0\nG 0\nG 0\nG 0\n");
    EXPECT_EQ(player.text("expenses_txt"), "G 71\nG 3,908\nG 0\nG 0\nG 0\n");
    EXPECT_EQ(player.text("profit_txt"), "G -21\nG -3,908\nG 0\nG 0\nG 0\n");
    EXPECT_EQ(player.text("totalProfit_txt"), "G -3,929");
    // The amount without its sign; frame 2 below is what marks it as a loss.
    EXPECT_EQ(player.text("totalProfitOrLoss_txt"), "G 3,929");
    EXPECT_EQ(player.get("profitOrLoss_mc").currentFrame(), 2);
}

TEST_F(TradingDay, EveryCoinIsInTheReportAtAnySpeed)
{
    struct Pace {
        const char* name;
        std::vector<const char*> buttonsInTurn;
    };
    for (const Pace& pace : {Pace{"normal", {"speedNormalGame_mc"}}, Pace{"fast", {"speedUpGame_mc"}},
                             Pace{"changing", {"speedUpGame_mc", "speedNormalGame_mc"}}}) {
        SCOPED_TRACE(pace.name);
        continueAt(Shopkeeper::market, SavedGame::lateGame());
        const auto before = player.money();
        player.openShop();
        // The button vanishes at the close, which ends the loop. The modulo keeps pressing a
        // single button or alternates between two, so that the changing pace switches speed every
        // 0.37 s.
        for (std::size_t turn = 0; player.sees("speedUpGame_mc"); ++turn) {
            player.tap(pace.buttonsInTurn[turn % pace.buttonsInTurn.size()]);
            player.wait(0.37);
        }
        // Ten busy stands: some were serving at the close, and to some a customer was crossing over.
        player.wait(5);
        EXPECT_GT(player.number("totalIncome_txt"), 5000);
        EXPECT_EQ(player.money() - before, player.number("totalProfit_txt"));
    }
}

TEST_F(TradingDay, ClosesWhileThePlayerIsOnTheTownMap)
{
    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    player.openShop();
    player.tap("worldmap_btn");
    // Long enough for the close to come while no floor is shown. The report is then found on the
    // floor entered next, and 4000 is the money the small shop starts with.
    player.wait(31);
    EXPECT_EQ(saved(Slot::hour), "18");

    player.goTo(Shopkeeper::school);
    EXPECT_EQ(player.money() - 4000, player.number("totalProfit_txt"));
}

TEST_F(TradingDay, PlacesGoRoundAndThoseWithoutAPermitAreCovered)
{
    SavedGame game;
    // Row 2 holds the permits for Market, Beach and Ship in that order, so of these three only the
    // Beach is open.
    game.upgrades[2] = {0, 1, 0};
    continueAt(Shopkeeper::hill, game);
    for (const auto& [name, isOpen] :
         {std::pair{"School", true}, {"Market", false}, {"Beach", true}, {"Ship", false}, {"Hill", true}}) {
        player.tap("nextEnviro_btn");
        EXPECT_EQ(player.text("enviroName_txt"), name);
        EXPECT_EQ(player.canTap("attacherStan1_mc"), isOpen) << name;
        EXPECT_EQ(player.canTap("attacherStan2_mc"), isOpen) << name;
    }
    player.tap("prevEnviro_btn");
    EXPECT_EQ(player.text("enviroName_txt"), "Ship");
}

TEST_F(TradingDay, LateGameGoesOnFromDayToDay)
{
    continueAt(Shopkeeper::market, SavedGame::lateGame());
    player.playDay();
    player.playDay();
    EXPECT_EQ(player.text("day_txt"), "DAY 9");
}

// Only the seed may decide a day: the same one must give an identical save at 20, 60 and 144
// frames a second. The other seed must give a different save, or the equal ones would prove
// nothing.
TEST(Seed, GivesTheSameDayAtAnyFrameRate)
{
    const auto dayOf = [](std::uint64_t seed, double framesPerSecond) {
        MemoryStores disk;
        disk.set(saveStore, saveKey, SavedGame::lateGame().savedString());
        Shopkeeper keeper(disk, seed);
        keeper.continueGame();
        keeper.goTo(Shopkeeper::market);
        keeper.openShop();
        keeper.wait(11, framesPerSecond);
        // Half of the time runs at normal speed and half at the higher one, so that both are
        // compared.
        keeper.tap("speedUpGame_mc");
        keeper.wait(11, framesPerSecond);
        return disk.savedString();
    };
    const std::string day = dayOf(1, 60);
    EXPECT_EQ(dayOf(1, 20), day);
    EXPECT_EQ(dayOf(1, 144), day);
    EXPECT_NE(dayOf(2, 60), day);
}

} // namespace
} // namespace play
