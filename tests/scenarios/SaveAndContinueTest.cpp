/*
 * Checks what reaches the save store, when it gets there, and what a continued game makes of it.
 * Most tests describe a game as a SavedGame, let the player act, then compare the stored slots
 * with the same SavedGame changed by hand to what should have happened. Arriving at a place causes
 * a save, so a walk to the hill is the usual way to get a fresh record. Hooks on the store and on
 * the frame loop watch the moments between steps, such as a save made during loading or a notice
 * that comes and goes.
 */
#include "Scenario.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class SaveAndContinue : public Scenario {
protected:
    std::vector<std::string> savedSlots() { return SavedGame::slotsOf(stores.savedString()); }
};

TEST_F(SaveAndContinue, NewGameWritesItsRecordByteForByte)
{
    player.startNewGame();
    player.goTo(Shopkeeper::hill);
    EXPECT_THAT(savedSlots(), ElementsAreArray(SavedGame{}.slots()));
    // The slot comparison names the slot that differs; the whole string also covers the separators
    // between slots.
    EXPECT_EQ(stores.savedString(), SavedGame{}.savedString());
}

TEST_F(SaveAndContinue, ContinuedGameIsWrittenBackAsItWasRead)
{
    SavedGame game = SavedGame::lateGame(14);
    // Beyond the range of 32 bits, so a narrower type on the way in or out would change it. The
    // stands below get values that are easy to lose too: swapped order, a negative value, no head,
    // and gaps in the equipment.
    game.money = 12'345'678'901;
    game.savings = 777;
    game.debt = 3;
    game.hour = 2;
    game.minute = 34;
    game.dayHasBeenAdded = true;
    game.volumes = {"0.35", "0", "0.5"};
    game.stands.pop_back();
    std::swap(game.stands[0], game.stands[1]);
    game.stands[2].value = -1;
    game.stands[3].head = 0;
    game.stands[4].equipment = {0, 1, 0, 0, 1};
    game.stands[5].boxes[1].sold = 7;
    std::vector<std::string> slots = game.slots();
    slots[Slot::bestProfit] = "9100";
    slots[Slot::monthOfBestProfit] = "11";
    slots[Slot::dayOfBestProfit] = "6";
    slots[Slot::tutorialExplained] = "1";

    stores.set(saveStore, saveKey, SavedGame::savedStringOf(slots));
    restartAndContinue();
    // With the store cleared, the record read below can only be one written after the game was
    // continued.
    stores.clear(saveStore);
    player.goTo(Shopkeeper::hill);
    EXPECT_THAT(savedSlots(), ElementsAreArray(slots));
    EXPECT_EQ(player.text("userMoney_txt"), "12,345,678,901");
    EXPECT_EQ(player.ears.musicVolume, 0.35);
}

TEST_F(SaveAndContinue, CloseWritesTheWholeDayOnceAndAsTomorrow)
{
    // Both lontongs sell, at a loss; the risotto is too dear.
    SavedGame game = SavedGame::smallShop();
    game.day = 3;
    game.stands[0].boxes = {{7, 2, 10, 2}, {7, 4, 91, 1}};
    continueAt(Shopkeeper::hill, game);
    player.openShop();
    int saves = 0;
    // Set after the shop has opened, so that only saves from the trading day onwards are counted.
    stores.onSave = [&saves](const std::string&) { ++saves; };
    player.tradeUntilClosing();

    // The record carries tomorrow's number, while the figures still go to day 3 at index 2. Income
    // is 2 * 10 = 20 against costs of 100; the loss of 80 comes off the money, and a tenth of it,
    // 8, off the stand's value.
    game.day = 4;
    game.hour = 18;
    game.money += 20 - 100;
    game.days[2] = {20, 100};
    game.totals[0] = {2, 20, 100};
    game.stands[0].boxes[0].sold = 2;
    game.stands[0].value -= 8;
    EXPECT_THAT(savedSlots(), ElementsAreArray(game.slots()));
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveAndContinue, OnlyAnEveningSaveHoldsTheNextDay)
{
    // Waits for the hour and then walks to the hill, as the arrival writes the record that is
    // read.
    const auto daySavedAt = [this](std::string_view time) {
        player.waitForClock(time);
        player.goTo(Shopkeeper::hill);
        return saved(Slot::day);
    };
    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    player.openShop();
    EXPECT_EQ(daySavedAt("05:59 PM"), "1");
    player.tradeUntilClosing();
    player.closeReports();
    EXPECT_EQ(daySavedAt("11:59 PM"), "2");
    // The screen still says day 1 while the record says 2: only the saved number runs ahead.
    // Midnight must not add another day to it.
    EXPECT_EQ(player.text("day_txt"), "DAY 1");
    const std::string evening = stores.savedString();
    EXPECT_EQ(daySavedAt("12:00 AM"), "2");
    EXPECT_EQ(daySavedAt("06:00 AM"), "2");

    // Continued, it still has its late hour, but is no longer an evening.
    stores.set(saveStore, saveKey, evening);
    restartAndContinue();
    player.goTo(Shopkeeper::hill);
    // The late hour in the record must not count as a second evening, which would make this 3.
    EXPECT_EQ(saved(Slot::day), "2");
}

TEST_F(SaveAndContinue, BestDayIsKeptUntilItIsBeaten)
{
    const auto bestAfterADay = [this] {
        player.playDay();
        return std::array{saved(Slot::bestProfit), saved(Slot::monthOfBestProfit), saved(Slot::dayOfBestProfit)};
    };
    // The beef always sells out, for 70 more than it costs.
    SavedGame game = SavedGame::smallShop();
    game.day = 3;
    game.stands[0].boxes = {{6, 4, 90, 2}, {6, 1, 55, 0}};
    continueAt(Shopkeeper::hill, game);
    // Two beef bring 2 * 70 = 140, less 50 for the day's other costs. The same 90 on day 4 is only
    // a tie and must not replace day 3. A third beef makes 3 * 70 - 50 = 160 on day 5.
    EXPECT_THAT(bestAfterADay(), ElementsAre("90", "1", "3"));
    EXPECT_THAT(bestAfterADay(), ElementsAre("90", "1", "3"));
    player.openStand(2);
    player.tap("goodsBox1_mc/increaseStock_btn");
    EXPECT_THAT(bestAfterADay(), ElementsAre("160", "1", "5"));
}

TEST_F(SaveAndContinue, DayThatClosesInTheBackgroundKeepsTheVolumes)
{
    SavedGame game = SavedGame::smallShop();
    game.volumes = {"0.6", "0.4", "0.2"};
    continueAt(Shopkeeper::hill, game);
    player.openShop();
    player.deactivate();
    player.wait(31);
    // Makes sure that the day did close and save in the background; without that the volumes below
    // would prove nothing.
    ASSERT_EQ(saved(Slot::hour), "18");
    EXPECT_EQ(player.ears.lastEffectVolume, 0);
    // The record must hold the player's settings and not the silence that applies in the
    // background.
    EXPECT_THAT(game.volumes, ElementsAre(saved(Slot::bgmVolume), saved(Slot::sfxVolume), saved(Slot::voiceVolume)));
}

TEST_F(SaveAndContinue, NothingIsSavedWhileTheFloorsAreHalfRestored)
{
    // The first stand to come back completes a quest, and a completed quest saves.
    SavedGame game = SavedGame::lateGame();
    game.questLevel = 1;
    stores.onSave = [&game](const std::string& record) {
        const auto slots = SavedGame::slotsOf(record);
        EXPECT_EQ(slots[Slot::stands], game.slots()[Slot::stands]);
        EXPECT_EQ(slots[Slot::enviroSelling], game.slots()[Slot::enviroSelling]);
    };
    continueFrom(game);
    // A record that differs shows that a save took place, so the expectations in the hook have
    // really run.
    EXPECT_NE(stores.savedString(), game.savedString());
}

TEST_F(SaveAndContinue, NewStandIsSavedOnceWithAllTheQuestsThatItMeets)
{
    // A first stand, which is this level's quest, and a Pedicab, which is a later level's.
    continueAt(Shopkeeper::hill, {.money = 10000});
    std::vector<std::string> questsMetEarly;
    stores.onSave = [&](const std::string& record) {
        questsMetEarly.push_back(SavedGame::slotsOf(record)[Slot::delayedQuests]);
    };
    player.buyStand(1, 2);
    // Matching a single element also demands a single save: the purchase and both quests go into
    // one record.
    EXPECT_THAT(questsMetEarly, ElementsAre(testing::Not("")));
}

TEST_F(SaveAndContinue, GameBehindTheMenuResumesItsEveningWithoutSkippingADay)
{
    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    player.openShop();
    player.tradeUntilClosing();
    player.closeReports();
    player.goToMainMenu();
    // Time stands still behind the menu. If the clock ran on, this wait would carry the game
    // through the night.
    player.wait(60);
    player.continueGame();
    EXPECT_EQ(player.ears.music, "");
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(player.text("day_txt"), "DAY 1");
    player.skipNight();
    EXPECT_EQ(player.text("day_txt"), "DAY 2");
}

TEST_F(SaveAndContinue, GameBehindTheMenuKeepsWhatItSoldSinceItsSave)
{
    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    player.openShop();
    player.goToMainMenu();
    player.wait(20);
    player.continueGame();
    player.goTo(Shopkeeper::hill);
    EXPECT_THAT(player.text("time_txt"), testing::StartsWith("08:"));
    // Opening costs 115, which is 65 for the stock and 50 for the seller. More than 3885 means
    // that income earned since then has survived the menu.
    EXPECT_GT(player.money(), 4000 - 115);
    player.tradeUntilClosing();
    EXPECT_EQ(player.money() - 4000, player.number("totalProfit_txt"));
}

TEST_F(SaveAndContinue, SavingThatStopsIsToldOnceAndSoIsItsReturnWhilePlayGoesOn)
{
    continueAt(Shopkeeper::hill, SavedGame::smallShop());
    const std::string lastSave = stores.savedString();
    // Glancing four times a second, each time that the notice comes into view or changes its words.
    std::vector<std::string> told;
    std::string onShow;
    bool hasTakenThePointer = false;
    bool hasHiddenAFigure = false;
    int frame = 0;
    player.afterEachFrame = [&] {
        // At 60 frames a second, looking on every fifteenth gives the four glances.
        if (++frame % 15 != 0)
            return;
        const auto* news = player.find("PopUp_SavingNotice/news_txt");
        const std::string now = news ? Player::textOf(*news) : "";
        if (!now.empty() && now != onShow)
            told.push_back(now);
        // Also goes back to nothing when the notice leaves, so the same words coming up a second
        // time would be recorded again and fail the check.
        onShow = now;
        hasTakenThePointer |= news && player.pointOn(*news->parent()).has_value();
        // The day report comes with the save that fails, and its figures stay in view.
        const DisplayObject* figure = player.find("PopUp_TodayReport/totalProfitOrLoss_txt");
        // A notice still sliding in or out may cross the figure; only one at rest counts.
        hasHiddenAFigure |= news && figure && !news->parent()->isTweening() &&
                            !news->parent()->stageBounds().intersected(figure->stageBounds()).empty();
    };

    stores.isRefusingWrites = true;
    player.playDay();
    ASSERT_THAT(told, ElementsAre("Your progress could not be saved."));
    player.playDay();
    player.goTo(Shopkeeper::school);
    EXPECT_EQ(player.text("day_txt"), "DAY 3");
    // Two days were played in full while the store kept its last good record untouched.
    EXPECT_EQ(stores.savedString(), lastSave);

    stores.isRefusingWrites = false;
    player.goTo(Shopkeeper::hill);
    player.playDay();
    player.wait(6);
    player.afterEachFrame = nullptr;
    EXPECT_THAT(told, ElementsAre("Your progress could not be saved.", "Saving works again."));
    EXPECT_FALSE(player.sees("PopUp_SavingNotice"));
    EXPECT_FALSE(hasTakenThePointer);
    EXPECT_FALSE(hasHiddenAFigure);
    EXPECT_EQ(saved(Slot::day), "4");
}

} // namespace
} // namespace play
