/*
 * Drives the game through its screen to check the clock, the change of day and month, and the
 * updates that come on set dates. Each test continues on the Hill from a save built by gameOn,
 * lets time pass, then compares labels, notices or save slots. Waits are in seconds, and at normal
 * speed three of them make an hour of the game, so 0.05 is one minute. Many tests play up to the
 * evening first, because the date turns in the night that follows.
 */
#include "Scenario.h"

namespace play {
namespace {

class Calendar : public Scenario {
protected:
    // The default furthestUpdate of 5 is the last update these tests know, so a test that is not
    // about updates meets no notice on its dates.
    static SavedGame gameOn(int month, int day, int furthestUpdate = 5)
    {
        SavedGame game = SavedGame::smallShop();
        game.month = month;
        game.day = day;
        game.furthestUpdate = furthestUpdate;
        return game;
    }

    // Stops before the night is skipped, so the date has not changed yet and the caller chooses
    // how the night ends.
    void tradeIntoTheEvening()
    {
        player.openShop();
        player.tradeUntilClosing();
        player.closeReports();
    }

    std::string date() const
    {
        return player.text("dayName_txt") + ", " + player.text("day_txt") + ", " + player.text("month_txt");
    }

    /// 0 when there is none.
    int updateAnnounced() const
    {
        // Update N is shown on frame N of the notice, so the frame serves as the update's number
        // and 0 is free to mean none.
        const DisplayObject* notice = player.find("PopUp_UpdatesAndNotifications");
        return notice ? notice->currentFrame() : 0;
    }

    int goodsOnOffer()
    {
        player.openStand(2);
        player.press("goodsBox1_mc/goods_mc");
        // The chooser holds one child for each kind of goods on offer, so counting children counts
        // goods. It has to be open at this point, and is cancelled afterwards.
        const auto cells = dynamic_cast<const runtime::Clip&>(player.get("glowerBlack_mc")).children().size();
        player.press("cancel_btn");
        return static_cast<int>(cells);
    }
};

TEST_F(Calendar, HourTakesThreeSecondsAndNoonIsPMAndMidnightAM)
{
    continueAt(Shopkeeper::hill, gameOn(1, 1));
    player.openShop();
    player.waitForClock("11:00 AM");
    for (const auto& [hours, time] :
         {std::pair{1, "12:00 PM"}, {1, "01:00 PM"}, {10, "11:00 PM"}, {1, "12:00 AM"}, {1, "01:00 AM"}}) {
        // The waits add up from 11:00 AM: 1, 2, 12, 13 and 14 hours later.
        player.wait(3 * hours);
        EXPECT_EQ(player.text("time_txt"), time);
    }
}

TEST_F(Calendar, NoticeThatComesWhileLeavingABuildingStaysInFrontOfTheMap)
{
    continueAt(Shopkeeper::hill, gameOn(2, 4, 2));
    tradeIntoTheEvening();
    player.waitForClock("10:30 PM");
    player.goTo(Shopkeeper::hallOfFame); // an hour of the game's time
    // The hour above makes it about 11:30 PM and this second adds twenty minutes, so midnight,
    // which brings update 3, falls while the building is being left.
    player.wait(1);
    player.tap("exitDoor_btn");
    player.wait(3);
    ASSERT_TRUE(player.sees("TownMap"));
    EXPECT_TRUE(player.canTap("PopUp_UpdatesAndNotifications/ok_btn"));
}

TEST_F(Calendar, FastSpeedHalvesTheHourAndStaysForTheNextDay)
{
    continueAt(Shopkeeper::hill, gameOn(1, 1));
    player.openShop();
    player.tap("speedUpGame_mc");
    player.waitForClock("09:00 AM");
    player.wait(1.5);
    EXPECT_EQ(player.text("time_txt"), "10:00 AM");

    player.tradeUntilClosing();
    player.closeReports();
    player.skipNight();
    player.openShop();
    EXPECT_EQ(player.get("speedUpGame_mc").currentFrame(), 2);
    player.waitForClock("10:00 AM");
    player.wait(1.5);
    EXPECT_EQ(player.text("time_txt"), "11:00 AM");
}

TEST_F(Calendar, ClockWaitsAtEightAndAnEarlyStartKeepsItsMinutes)
{
    continueAt(Shopkeeper::hill, gameOn(1, 1));
    player.playDay();
    // Sixty seconds would be twenty hours if the clock did not stop at eight.
    player.wait(60);
    EXPECT_EQ(player.text("time_txt"), "08:00 AM");

    player.playDay();
    player.press("startNextDay_btn");
    player.waitForClock("06:40 AM");
    player.tap("yes_btn");
    // Starting early moves 06:40 to 08:40, and this wait adds the one minute that makes 08:41.
    player.wait(0.05);
    EXPECT_EQ(player.text("time_txt"), "08:41 AM");
}

TEST_F(Calendar, NightAddsOneDayWhetherSkippedEarlyLateOrNotAtAll)
{
    continueAt(Shopkeeper::hill, gameOn(1, 12));
    player.playDay();
    EXPECT_EQ(date(), "Sat, DAY 13, MONTH 1");

    tradeIntoTheEvening();
    player.waitForClock("12:00 AM");
    EXPECT_EQ(date(), "Sun, DAY 14, MONTH 1");
    // Midnight has already added the 14th, so skipping the rest of the night must not add another
    // day.
    player.skipNight();
    EXPECT_EQ(date(), "Sun, DAY 14, MONTH 1");

    tradeIntoTheEvening();
    player.waitForClock("08:00 AM");
    EXPECT_EQ(date(), "Mon, DAY 15, MONTH 1");
}

TEST_F(Calendar, SaveFromTheSmallHoursDoesNotSwallowTheNextNight)
{
    continueAt(Shopkeeper::hill, gameOn(1, 3));
    tradeIntoTheEvening();
    player.waitForClock("02:00 AM");
    player.tap("worldmap_btn");
    // The slot records that this night's day is already counted. Were it still heeded after the
    // restart, the next night would leave the date at DAY 4.
    ASSERT_EQ(saved(Slot::dayHasBeenAdded), "1");

    restartAndContinue();
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(player.text("day_txt"), "DAY 4");
    player.playDay();
    EXPECT_EQ(player.text("day_txt"), "DAY 5");
}

TEST_F(Calendar, MonthIsRecordedOnceHoweverItEnds)
{
    const std::map<std::string, std::function<void()>> endings{
        {"at midnight", [this] { player.waitForClock("12:00 AM"); }},
        {"by skipping the night", [this] { player.skipNight(); }},
        {"by continuing", [this] { restartAndContinue(); }}};

    for (const auto& [name, endMonth] : endings) {
        SCOPED_TRACE(name);
        SavedGame game = gameOn(1, 15);
        game.days[0] = {900, 400};
        continueAt(Shopkeeper::hill, game);
        player.openShop();
        player.tradeUntilClosing();
        SavedGame expected = gameOn(2, 1);
        expected.daysOfEarlierMonths = game.days;
        // Index 14 is day 15, the last of the month. Income is read here because the report is
        // still on screen until closeReports; the expenses come to 115.
        expected.daysOfEarlierMonths[14] = {player.number("totalIncome_txt"), 5 * 8 + 5 * 5 + 50};
        player.closeReports();

        endMonth();
        player.goTo(Shopkeeper::hill);
        // The 15th was a Monday too, so the weekday starts afresh with the month instead of
        // running on to Tuesday.
        EXPECT_EQ(date(), "Mon, DAY 1, MONTH 2");
        for (const Slot slot : {Slot::day, Slot::month, Slot::incomeAndExpenses, Slot::monthReports})
            EXPECT_EQ(saved(slot), expected.slots()[slot]) << "slot " << slot;
    }
}

TEST_F(Calendar, EachUpdateComesOnItsDateWithItsGoods)
{
    struct Update {
        int id, monthOfEve, dayOfEve, goodsBefore, goodsAfter;
    };
    // Each row starts on the eve, so {2, 1, 15, 16, 20} is announced on day 1 of month 2 and
    // raises the goods from 16 to 20. Update 1 adds none.
    for (const Update update :
         {Update{1, 1, 7, 16, 16}, {2, 1, 15, 16, 20}, {3, 2, 4, 20, 24}, {4, 2, 11, 24, 28}, {5, 3, 15, 28, 32}}) {
        SCOPED_TRACE(update.id);
        continueAt(Shopkeeper::hill, gameOn(update.monthOfEve, update.dayOfEve, update.id - 1));
        EXPECT_EQ(goodsOnOffer(), update.goodsBefore);
        tradeIntoTheEvening();
        EXPECT_EQ(updateAnnounced(), 0);

        player.skipNight();
        EXPECT_EQ(updateAnnounced(), update.id);
        EXPECT_EQ(saved(Slot::furthestUpdate), std::to_string(update.id));
        player.dismissNotices();
        EXPECT_EQ(goodsOnOffer(), update.goodsAfter);
    }
}

TEST_F(Calendar, TownOpensAtItsNextShowingAfterTheSeventhMidnight)
{
    continueAt(Shopkeeper::hill, gameOn(1, 7, 0));
    tradeIntoTheEvening();
    player.waitForClock("11:30 PM");
    player.tap("worldmap_btn");
    // One hour from 11:30 PM passes midnight with the map already showing, so the notice appears
    // but the buildings stay shut until the map is shown again.
    player.wait(3);
    EXPECT_EQ(updateAnnounced(), 1);
    player.dismissNotices();
    for (const auto* building : {"enviro6_btn", "enviro7_btn", "enviro8_btn", "enviro9_btn"})
        EXPECT_FALSE(player.canTap(building)) << building;

    player.goTo(Shopkeeper::hill);
    player.skipNight();
    EXPECT_EQ(updateAnnounced(), 0);
    player.goTo(Shopkeeper::bank);
    EXPECT_TRUE(player.sees("PVKBank"));
}

TEST_F(Calendar, GameContinuedOntoAnUpdatesDateGetsItOnce)
{
    continueAt(Shopkeeper::hill, gameOn(3, 15, 4));
    tradeIntoTheEvening();
    // Taken before the restart, to show that the continue which brings update 5 leaves the stands
    // as they were.
    const std::string stands = saved(Slot::stands);

    restartAndContinue();
    EXPECT_EQ(updateAnnounced(), 5);
    EXPECT_EQ(saved(Slot::stands), stands);

    // The second continue finds update 5 already recorded, so it is not announced again.
    restartAndContinue();
    EXPECT_EQ(updateAnnounced(), 0);
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(goodsOnOffer(), 32);
}

} // namespace
} // namespace play
