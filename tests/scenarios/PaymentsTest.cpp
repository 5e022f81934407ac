/*
 * Checks what is asked before money changes hands: a refusal when the balance is too small,
 * otherwise a yes or no, and a further warning when the rest would not pay for the coming day. The
 * fixture continues a small shop with a chosen balance and stand value, which puts many of the
 * tests exactly on a limit or one gold beside it.
 */
#include "Scenario.h"

namespace play {
namespace {

using testing::HasSubstr;

const std::string question = "PopUp_MoneyTransactionConfirmation";
const std::string warning = "PopUp_DefisitConfirmation";

/// A small shop's day costs 115, and another Small Stand 1,500.
class Payments : public Scenario {
protected:
    // The stand value is what a sale of the saved stand brings in. It may be negative, and then
    // the sale costs money.
    void continueWith(std::int64_t money, std::int64_t standValue = 750)
    {
        SavedGame game = SavedGame::smallShop();
        game.money = money;
        game.stands[0].value = standValue;
        continueAt(Shopkeeper::hill, game);
    }

    void askForAStand()
    {
        player.press("attacherStan1_mc");
        player.press("ok_btn");
    }

    void askToSell()
    {
        player.openStand(2);
        player.tap("manageStandBtn3_mc");
        player.press("sell_btn");
    }

    /// The second tap lands before the popup has begun to slide away.
    void tapBoth(const std::string& popup, const std::string& first, const std::string& second)
    {
        player.tap(popup + '/' + first);
        player.press(popup + '/' + second);
    }

    // A refusal uses the same popup as the question, so it is told apart by an OK without a YES,
    // and by its message.
    bool isRefused() const
    {
        return player.sees(question + "/ok_btn") && !player.sees(question + "/yes_btn") &&
               testing::Value(player.text("message_txt"), HasSubstr("YOUR BALANCE IS INSUFFICIENT"));
    }

    // The index counts from zero, so Stand[1] is the second stand.
    bool hasSecondStand() const { return player.sees("EnviroPVK/Stand[1]"); }
};

TEST_F(Payments, OneGoldTooLittleIsRefused)
{
    // Both deals cost 1,500 here, the sale because of the negative value, so 1,499 is one short
    // for each.
    continueWith(1499, -1500);
    askForAStand();
    EXPECT_TRUE(isRefused());
    player.press("ok_btn");
    askToSell();
    EXPECT_TRUE(isRefused());
    player.press("ok_btn");
    EXPECT_EQ(player.money(), 1499);
    EXPECT_FALSE(hasSecondStand());
}

TEST_F(Payments, DayStartCostsWhatIsInStockThenAndMayTakeTheLastGold)
{
    continueWith(110);
    player.openShop();
    EXPECT_TRUE(isRefused());
    player.press("ok_btn");
    EXPECT_EQ(player.money(), 110);

    player.openStand(2);
    // One item less takes 5 off the 115, which brings the cost down to the 110 in hand.
    player.tap("goodsBox2_mc/decreaseStock_btn");
    player.openShop();
    EXPECT_EQ(player.money(), 0);
    EXPECT_TRUE(player.sees("speedUpGame_mc"));
    EXPECT_FALSE(player.sees(question));
    EXPECT_FALSE(player.sees(warning));
}

TEST_F(Payments, PurchaseThatLeavesJustEnoughForTheDayPassesWithoutAWarning)
{
    // 1,615 - 1,500 leaves 115, so the limit itself still passes.
    continueWith(1615);
    askForAStand();
    EXPECT_EQ(player.text("message_txt"), "\nARE YOU SURE YOU WANT TO CONTINUE THIS TRANSACTION FOR\n1500 GOLD?");
    player.press("yes_btn");
    EXPECT_FALSE(player.sees(warning));
    EXPECT_EQ(player.money(), 115);
}

TEST_F(Payments, DeclinedWarningLeadsBackToTheQuestion)
{
    // 1,614 - 1,500 leaves 114, one short of a day.
    continueWith(1614);
    askForAStand();
    player.press("yes_btn");
    EXPECT_EQ(player.text("details_txt"), ": G 1,500\n: G 1,614\n: G 115");
    EXPECT_EQ(player.text("deficit_txt"), ": G 1");
    player.press(warning + "/no_btn");
    EXPECT_EQ(player.money(), 1614);

    player.confirm();
    EXPECT_EQ(player.money(), 114);
    EXPECT_TRUE(hasSecondStand());
}

TEST_F(Payments, SaleIsWeighedAgainstADayThatStillCountsTheStand)
{
    // The sale would bring the balance to 10 + 60 = 70, and 115 - 70 = 45 is missing.
    continueWith(10, 60);
    askToSell();
    player.press("yes_btn");
    EXPECT_EQ(player.text("details_txt"), ": G 60\n: G 10\n: G 115");
    EXPECT_EQ(player.text("deficit_txt"), ": G 45");
}

TEST_F(Payments, DoubleTapOnYesBuysSellsAndOpensOnce)
{
    continueWith(4000);
    askForAStand();
    tapBoth(question, "yes_btn", "yes_btn");
    // A second purchase would have left 1,000.
    EXPECT_EQ(player.money(), 2500);

    askToSell();
    tapBoth(question, "yes_btn", "yes_btn");
    EXPECT_EQ(player.money(), 3250);

    player.press("startNextDay_btn");
    tapBoth("PopUp_TodayStartConfirmation", "yes_btn", "yes_btn");
    // With the old stand sold, a day costs just 63, and it is paid once.
    EXPECT_EQ(player.money(), 3250 - 63);

    // This purchase leaves nothing for the day, so the first yes leads to the warning. Stand[2]
    // would be a third stand.
    continueWith(1500);
    askForAStand();
    player.press("yes_btn");
    tapBoth(warning, "yes_btn", "yes_btn");
    EXPECT_EQ(player.money(), 0);
    EXPECT_FALSE(player.sees("EnviroPVK/Stand[2]"));
}

TEST_F(Payments, YesJustAfterNoDoesNothing)
{
    continueWith(1500);
    askForAStand();
    player.press("yes_btn");
    tapBoth(warning, "no_btn", "yes_btn");
    // The no to the warning has brought the question back, so that has to be declined as well.
    tapBoth(question, "no_btn", "yes_btn");
    player.press("startNextDay_btn");
    tapBoth("PopUp_TodayStartConfirmation", "no_btn", "yes_btn");

    EXPECT_EQ(player.money(), 1500);
    EXPECT_FALSE(hasSecondStand());
    EXPECT_TRUE(player.canTap("startNextDay_btn"));
}

} // namespace
} // namespace play
