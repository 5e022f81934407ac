/*
 * Plays visits to the bank and checks what the clerk says, which buttons can be used and what the
 * account comes to. Most tests begin from a saved game built for the visit, choose a service and
 * confirm it, which starts a wait of three seconds that ends in the clerk's thanks. The account is
 * often read back from the save, which takes leaving the building and a further move on the map.
 * Several tests walk out, reopen the window or start another game during the wait, to show what
 * outlives it.
 */
#include "Scenario.h"
#include "game/Types.h"
#include "runtime/MaskedNumber.h"

namespace play {
namespace {

using game::numbered;
using runtime::largestSum;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view save = "service1Btn_mc";
constexpr std::string_view withdraw = "service2Btn_mc";
// These two take turns: repaying is hidden while nothing is owed, and borrowing is hidden once a
// loan's wait has ended.
constexpr std::string_view borrow = "service3Btn_mc";
constexpr std::string_view repay = "service4Btn_mc";
constexpr std::string_view yes = "PopUp_BankTransactionConfirmation/yes_btn";
constexpr std::string_view no = "PopUp_BankTransactionConfirmation/no_btn";
constexpr std::string_view pleaseWait = "LoaderPleaseWaitProcess";
constexpr std::string_view thanks = "Thank you !\nAnything else..?";
constexpr std::string_view loanQuest = "9_4";
/// Five each of the small stand's two goods, and its seller.
constexpr int costOfADay = 5 * 8 + 5 * 5 + 50;

class Bank : public Scenario {
protected:
    // The defaults owe nothing and have assets for the first two loans, which ask for 5,000 and
    // 10,000, so a test names just the values that matter to it.
    struct Account {
        std::int64_t money = 4000;
        std::int64_t savings = 0;
        // The number of the loan's package, not a sum: 1 owes 10,000, 2 owes 25,000, 3 owes 50,000
        // and 0 owes nothing.
        int debt = 0;
        std::int64_t assets = 10000;
    };

    // Puts all the assets into the first stand's value, so that tests can set the total to the
    // coin. Each call continues from a new saved game, which lets a loop visit again without
    // traces of the last round.
    void visitWith(const Account& account)
    {
        SavedGame game = SavedGame::quietTown(account.money);
        game.savings = account.savings;
        game.debt = account.debt;
        game.stands[0].value = account.assets;
        continueFrom(game);
        player.goTo(Shopkeeper::bank);
    }

    // Stays inside the building, and uses up 0.8 seconds of any wait that is running.
    void reopenWindow()
    {
        player.tap("close_btn");
        player.wait(0.3);
        player.tap("bankOfficer_btn");
        player.wait(0.5);
    }

    // Returns right after the yes, with the loan's wait still running, so that a test can
    // interrupt it.
    void orderLoan(int package)
    {
        player.press(borrow);
        player.tap(numbered("bankLendService", package, "_mc"));
        player.tap(yes);
    }

    /// Money, savings and debt, as the next move on the town map saves them.
    std::array<std::string, 3> accountAfterLeaving()
    {
        player.leaveBuilding();
        player.goTo(Shopkeeper::hill);
        return {saved(Slot::money), saved(Slot::savedMoney), saved(Slot::debt)};
    }

    std::string message() const { return player.text("PopUp_BankService/message_txt"); }
};

TEST_F(Bank, ClerkGreetsAndThenRemembersTheLastServiceChosen)
{
    visitWith({.savings = 1500});
    EXPECT_EQ(message(), "Welcome, Sir.\nWhat can I do for you?");
    EXPECT_EQ(player.text("categoryName_txt"), "Bank Customer Service");
    EXPECT_EQ(player.text("userMoney_txt"), "4,000");
    EXPECT_EQ(player.text("savedMoney_txt"), "1,500");
    EXPECT_EQ(player.text("companyAssetsValue_txt"), "10,000");
    EXPECT_FALSE(player.sees(repay));
    EXPECT_TRUE(player.sees("waitingCorner_mc"));

    player.sounds();
    player.press(save);
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip"));
    EXPECT_EQ(message(), "Insert the amount you wanna save, sir...");
    EXPECT_FALSE(player.sees("waitingCorner_mc")) << "the loan button has stepped over it";
    player.press(withdraw);
    EXPECT_FALSE(player.sees("SaveMoneyManager"));
    EXPECT_EQ(player.get(save).currentFrame(), 1);
    EXPECT_EQ(player.get(withdraw).currentFrame(), 2);

    // The clerk still speaks of the withdrawal, but the button is back on its first frame and the
    // panel has to be opened anew.
    reopenWindow();
    EXPECT_EQ(message(), "How much do you want to withdraw?");
    EXPECT_EQ(player.get(withdraw).currentFrame(), 1);
    EXPECT_FALSE(player.sees("WithdrawMoneyManager"));
    EXPECT_FALSE(player.sees("waitingCorner_mc"));
}

TEST_F(Bank, SavingTakesThreeSecondsAndEndsInThanks)
{
    visitWith({.money = 1500});
    player.press(save);
    player.tap("decreaseSaveAmount_btn");
    EXPECT_EQ(player.text("saveAmount_txt"), "0");
    EXPECT_FALSE(player.sees("saveMoney_btn"));
    // Six seconds are more than enough to reach all 1,500, where the count stops. One step back
    // then leaves a single coin in hand.
    player.hold("increaseSaveAmount_btn", 6);
    player.tap("decreaseSaveAmount_btn");
    EXPECT_EQ(player.text("saveAmount_txt"), "1,499");

    player.tap("saveMoney_btn");
    // The checks close in on the three seconds: the second frame shows at 2.99, and at 3.01 the
    // wait is over.
    player.wait(1.99);
    EXPECT_EQ(message(), "PLEASE WAIT, SIR...");
    EXPECT_EQ(player.get(pleaseWait).currentFrame(), 1);
    player.wait(1);
    EXPECT_EQ(player.get(pleaseWait).currentFrame(), 2);
    player.wait(0.02);
    EXPECT_FALSE(player.sees(pleaseWait));
    EXPECT_EQ(message(), thanks);
    EXPECT_EQ(player.text("userMoney_txt"), "1");
    EXPECT_EQ(player.text("savedMoney_txt"), "1,499");

    player.press(save);
    EXPECT_EQ(player.text("saveAmount_txt"), "0");
    EXPECT_THAT(accountAfterLeaving(), ElementsAre("1", "1499", "0"));
}

TEST_F(Bank, WithdrawalIsBoundedByTheSavingsAndStandsIfThePlayerWalksOut)
{
    visitWith({.savings = 1200});
    player.press(withdraw);
    EXPECT_EQ(player.text("userSavedMoney_txt"), "1,200");
    player.hold("increaseWithdrawAmount_btn", 7);
    EXPECT_EQ(player.text("amountToWithdraw_txt"), "1,200");
    // Nobody waits for the thanks here. The withdrawal must count all the same: 4,000 + 1,200 =
    // 5,200.
    player.tap("withdrawMoney_btn");
    EXPECT_THAT(accountAfterLeaving(), ElementsAre("5200", "0", "0"));
    EXPECT_EQ(player.money(), 5200);
}

TEST_F(Bank, SavingAndWithdrawalStopWhereTheOtherSideIsFull)
{
    struct Case {
        std::string_view service, plus, amount, action;
        std::int64_t moneyAfter, savingsAfter;
    };
    // Both sides start 50 short of the largest sum, so 50 is all that can move: the receiving side
    // becomes full and the giving side ends 100 short.
    for (const Case& move :
         {Case{save, "increaseSaveAmount_btn", "saveAmount_txt", "saveMoney_btn", largestSum - 100, largestSum},
          Case{withdraw, "increaseWithdrawAmount_btn", "amountToWithdraw_txt", "withdrawMoney_btn", largestSum,
               largestSum - 100}}) {
        SCOPED_TRACE(move.service);
        visitWith({.money = largestSum - 50, .savings = largestSum - 50});
        player.press(move.service);
        player.hold(move.plus, 7);
        EXPECT_EQ(player.number(move.amount), 50);
        if (move.service == withdraw) {
            EXPECT_EQ(player.number("userSavedMoney_txt"), largestSum - 50);
        }
        player.tap(move.action);
        EXPECT_THAT(accountAfterLeaving(),
                    ElementsAre(std::to_string(move.moneyAfter), std::to_string(move.savingsAfter), "0"));
    }
}

// The amounts fit a step every 0.1 seconds from 0.4 on, worth ten times more after every two
// seconds. Held for 4.05 seconds, that is 16 steps of 1 up to 1.9, 20 steps of 10 up to 3.9 and
// one of 100 at 4.0, plus the click: 317. The last hold runs into the money there is.
TEST_F(Bank, HeldStepperCountsTenTimesFasterEveryTwoSeconds)
{
    constexpr std::int64_t fortune = 900'000'000;
    visitWith({.money = fortune});
    player.press(save);
    // Each ends with the 1 of the click.
    const std::vector<std::pair<double, std::int64_t>> holds{
        {0, 1}, {0.39, 1}, {1.05, 7 + 1}, {2.05, 16 + 10 + 1}, {4.05, 16 + 200 + 100 + 1}, {60, fortune}};
    for (const auto& [seconds, amount] : holds) {
        player.hold("increaseSaveAmount_btn", seconds);
        // The pause shows that the count stands still once the button is let go.
        player.wait(1);
        EXPECT_EQ(player.number("saveAmount_txt"), amount) << "held for " << seconds;
        player.hold("decreaseSaveAmount_btn", seconds);
        EXPECT_EQ(player.number("saveAmount_txt"), 0) << "held for " << seconds;
    }
}

TEST_F(Bank, StepperNeverTurnsBackAndStopsWhereverItIsLetGo)
{
    visitWith({});
    player.press(save);
    const Point plus = player.pointOn(player.get("increaseSaveAmount_btn")).value();
    player.sounds();
    player.stage().pointerDown(plus);
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip"));
    player.wait(1.05);
    // Let go away from the button, so there is no click to add its 1: the seven steps alone
    // remain, where the same hold ended on the button gives 8.
    player.stage().pointerUp({5, 5});
    player.wait(3);
    EXPECT_EQ(player.number("saveAmount_txt"), 7);

    player.stage().pointerDown(plus);
    player.wait(7);
    // Held this long, a step that kept growing tenfold would outgrow 64 bits before 40 seconds.
    // The amount must stay at all the money, neither wrapping round nor falling back.
    for (int second = 7; second < 140; ++second) {
        ASSERT_EQ(player.number("saveAmount_txt"), 4000) << "after " << second;
        player.wait(1);
    }
}

TEST_F(Bank, EachLoanNeedsItsAssetsToTheCoin)
{
    const std::vector<std::pair<std::int64_t, std::int64_t>> assetsAndSums{
        {5000, 10000}, {10000, 25000}, {20000, 50000}, {30000, 100000}};
    int id = 0;
    for (const auto& [assets, sum] : assetsAndSums) {
        const std::string package = numbered("bankLendService", ++id, "_mc");
        SCOPED_TRACE(package);
        // One coin short, the package shows its second frame and a tap on it asks nothing. With
        // the exact assets, below, even a player without money gets the loan.
        visitWith({.assets = assets - 1});
        player.press(borrow);
        EXPECT_EQ(player.number(package + "/moneyAmount_txt"), sum);
        EXPECT_EQ(player.number(package + "/bankTokenRequired_txt"), assets);
        EXPECT_EQ(player.get(package).currentFrame(), 2);
        player.tap(package);
        EXPECT_FALSE(player.sees(yes));

        visitWith({.money = 0, .assets = assets});
        orderLoan(id);
        EXPECT_THAT(accountAfterLeaving(), ElementsAre(std::to_string(sum), "0", std::to_string(id)));
    }
}

TEST_F(Bank, LoanIsOfferedOnlyWhileTheMoneyHasRoomForIt)
{
    // The assets would do for all four packages, so money alone decides: 10,000 and 25,000 still
    // fit under the largest sum, the latter exactly, while 50,000 and 100,000 don't.
    visitWith({.money = largestSum - 25000, .assets = 30000});
    player.press(borrow);
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(player.get(numbered("bankLendService", id, "_mc")).currentFrame(), id <= 2 ? 1 : 2) << id;
    player.tap("bankLendService3_mc");
    EXPECT_FALSE(player.sees(yes));
    player.tap("bankLendService2_mc");
    player.tap(yes);
    EXPECT_THAT(accountAfterLeaving(), ElementsAre(std::to_string(largestSum), "0", "2"));
}

TEST_F(Bank, LoanThatTakingsLeaveNoRoomForBeforeTheYesIsNotMade)
{
    // Room for the second package once the day is paid for, and the stand selling while the player makes up their mind.
    SavedGame game = SavedGame::quietTown(largestSum - 25000 + costOfADay);
    game.stands[0].value = 30000;
    continueFrom(game);
    player.goTo(Shopkeeper::hill);
    player.openShop();
    player.goTo(Shopkeeper::bank);
    player.press(borrow);
    player.tap("bankLendService2_mc");
    // The question stays open while the stand sells, and whatever it takes in eats into the room
    // for the 25,000. The yes must therefore check again.
    player.wait(20);
    player.tap(yes);
    player.wait(0.5);
    EXPECT_FALSE(player.sees(pleaseWait));
    EXPECT_EQ(player.get("bankLendService2_mc").currentFrame(), 2);
    const auto [money, savings, debt] = accountAfterLeaving();
    // Shows that something was sold. Without takings the loan would have fitted, and its refusal
    // would prove nothing.
    EXPECT_GT(std::stoll(money), largestSum - 25000);
    EXPECT_EQ(debt, "0");
}

TEST_F(Bank, LoanIsConfirmedTakenAndRepaidWithoutInterest)
{
    visitWith({});
    player.press(borrow);
    player.tap("bankLendService1_mc");
    EXPECT_FALSE(player.sees("BorrowMoneyManager"));
    player.tap(no);
    EXPECT_EQ(message(), "Please choose the package..");
    player.tap("bankLendService2_mc");
    player.tap(yes);
    // The buttons change places at the end of the wait, not at the yes: repaying is still hidden
    // after 2.9 seconds, and borrowing is gone by 3.6.
    player.wait(2.9);
    EXPECT_FALSE(player.sees(repay));
    player.wait(0.7);
    EXPECT_FALSE(player.sees(borrow));
    EXPECT_EQ(player.money(), 29000);

    player.press(repay);
    EXPECT_EQ(message(), "Welcome, wanna pay your debt...?");
    EXPECT_EQ(player.text("moneyAmount_txt"), "25,000");
    player.tap("bankLendService_mc");
    player.tap(yes);
    player.wait(3.5);
    EXPECT_EQ(message(), thanks);
    EXPECT_TRUE(player.canTap(borrow));
    EXPECT_THAT(accountAfterLeaving(), ElementsAre("4000", "0", "0"));
}

TEST_F(Bank, RepaymentNeedsTheWholeSumAndWarnsWhenTheNextDayIsNotCovered)
{
    struct Case {
        std::int64_t money;
        bool isPayable;
        bool warns;
    };
    // The debt is 10,000 and the next day costs 115. With 10,114 the player would keep 114 and is
    // warned, while 10,115 leaves exactly enough and starts the wait at once.
    for (const auto& [money, isPayable, warns] :
         {Case{9999, false, false}, Case{10000, true, true}, Case{9999 + costOfADay, true, true},
          Case{10000 + costOfADay, true, false}}) {
        SCOPED_TRACE(money);
        visitWith({.money = money, .debt = 1});
        player.press(repay);
        EXPECT_EQ(player.get("bankLendService_mc").currentFrame(), isPayable ? 1 : 2);
        player.tap("bankLendService_mc");
        ASSERT_EQ(player.sees(yes), isPayable);
        if (isPayable)
            player.press(yes);
        EXPECT_EQ(player.sees("PopUp_DefisitConfirmation"), warns);
        EXPECT_EQ(player.sees(pleaseWait), isPayable && !warns);
    }
}

TEST_F(Bank, RefusedWarningLeavesTheQuestionOpen)
{
    visitWith({.money = 10040, .debt = 1});
    player.press(save);
    player.hold("increaseSaveAmount_btn", 5);
    player.press(repay);
    player.tap("bankLendService_mc");
    player.press(yes);
    // Repaying 10,000 out of 10,040 leaves 40 for a day that costs 115, so 75 are missing.
    EXPECT_EQ(player.number("deficit_txt"), costOfADay - 40);
    // This no closes the warning alone. The bank's own question is still open behind it and needs
    // a no of its own.
    player.press("PopUp_DefisitConfirmation/no_btn");
    player.tap(no);

    player.tap("bankLendService_mc");
    player.press(yes);
    player.tap("PopUp_DefisitConfirmation/yes_btn");
    // A second tap on the same yes must not repay twice: the account below still ends with 40.
    player.tap("PopUp_DefisitConfirmation/yes_btn");
    player.wait(3.5);
    player.press(save);
    EXPECT_EQ(player.text("saveAmount_txt"), "40") << "the amount set before comes down to the money left";
    EXPECT_THAT(accountAfterLeaving(), ElementsAre("40", "0", "0"));
}

TEST_F(Bank, RepaymentLetThroughTheWarningStandsWhenTheVisitorArrivesMeanwhile)
{
    constexpr std::int64_t left = costOfADay - 1;
    SavedGame game = SavedGame::quietTown(50000 + left);
    game.debt = 3;
    game.stands[0].value = 100000;
    continueFrom(game);
    // Tapped straight on the map, without going there first, so that the bank's window is open and
    // in use before the visitor has reached the desk.
    player.tap(numbered("enviro", Shopkeeper::bank, "_btn"));
    player.tap("bankOfficer_btn");
    player.wait(0.5);
    player.press(repay);
    player.tap("bankLendService_mc");
    player.press(yes);
    ASSERT_TRUE(player.sees("PopUp_DefisitConfirmation"));
    player.wait(3);
    EXPECT_EQ(message(), "Welcome, wanna pay your debt...?") << "the visitor has reached the desk";

    // The arrival has changed the clerk's message while the warning was open. The yes must still
    // go through with the repayment of 50,000 and leave the 114.
    player.press("PopUp_DefisitConfirmation/yes_btn");
    EXPECT_TRUE(player.sees(pleaseWait));
    player.wait(3);
    EXPECT_EQ(message(), thanks);
    EXPECT_EQ(player.money(), left);
    EXPECT_TRUE(player.canTap(borrow));
    EXPECT_THAT(accountAfterLeaving(), ElementsAre(std::to_string(left), "0", "0"));
}

TEST_F(Bank, NoServiceCanBeReachedDuringAWaitEvenByReopeningOrComingBack)
{
    // Checks all four buttons, since a second service begun during the wait would work on an
    // account that is still changing hands.
    const auto expectNoService = [this] {
        EXPECT_TRUE(player.sees(pleaseWait));
        for (const std::string_view service : {save, withdraw, borrow, repay})
            EXPECT_FALSE(player.canTap(service)) << service;
    };
    visitWith({});
    orderLoan(1);
    expectNoService();
    reopenWindow();
    expectNoService();
    player.wait(3);

    player.press(repay);
    player.tap("bankLendService_mc");
    player.tap(yes);
    player.tap("close_btn");
    player.wait(0.3);
    player.leaveBuilding();
    player.tap(numbered("enviro", Shopkeeper::bank, "_btn"));
    player.tap("bankOfficer_btn");
    player.wait(0.5);
    // The wait has gone on while the player was outside: it still blocks the services on the
    // return, and ends half a second later without starting over.
    expectNoService();
    player.wait(0.5);
    EXPECT_EQ(message(), thanks);
    EXPECT_EQ(player.money(), 4000);
}

TEST_F(Bank, LoanButtonEndsInItsPlaceWhenAServiceIsChosenWhileItMoves)
{
    const auto expectLoanButtonAt = [this](Point place) {
        player.wait(0.5);
        EXPECT_NEAR(player.get(borrow).x(), place.x, 0.01);
        EXPECT_NEAR(player.get(borrow).y(), place.y, 0.01);
        EXPECT_EQ(player.get(borrow).alpha(), 1);
    };
    visitWith({});
    // The place where the loan button rests while no service is open. Choosing one sends it 256.95
    // to the left and up to 197.45.
    const Point home{player.get(borrow).x(), 220.45};
    const auto saveACoin = [this] {
        player.tap("increaseSaveAmount_btn");
        player.tap("saveMoney_btn");
        player.wait(3.1);
    };
    player.tap(save);
    saveACoin();
    // The saving has just ended and the button is on its way home. A tap on it now must change
    // nothing, so the thanks stay.
    player.tap(borrow);
    EXPECT_EQ(message(), thanks) << "a moving button is not chosen";
    // Chosen before the button is home, this turns it round. It has to end exactly in the other
    // place and fully opaque, not stuck where the two moves met.
    player.tap(save);
    expectLoanButtonAt({home.x - 256.95, 197.45});
    saveACoin();
    expectLoanButtonAt(home);
}

TEST_F(Bank, LoanReachesItsQuestAfterThePlayerHasLeft)
{
    visitWith({});
    orderLoan(1);
    player.tap("close_btn");
    player.wait(0.3);
    // Called for the save that it brings about. Its result isn't needed.
    accountAfterLeaving();
    EXPECT_THAT(saved(Slot::delayedQuests), Not(HasSubstr(loanQuest)));
    // The quest hears of the loan when the wait ends, not at the yes. The extra second lets it
    // end, and the next move then writes the quest to the save.
    player.wait(1);
    player.goTo(Shopkeeper::school);
    EXPECT_THAT(saved(Slot::delayedQuests), HasSubstr(loanQuest));
}

TEST_F(Bank, LoanStillWaitingCountsForNothingInTheNextGame)
{
    visitWith({});
    orderLoan(1);
    player.tap("close_btn");
    player.wait(0.3);
    player.leaveBuilding();
    player.goToMainMenu();
    player.openPlayModes();
    player.tap("newGame_btn");
    player.wait(0.3);
    player.tap("PopUp_ChoosePlayMode/yes_btn");
    // Longer than what is left of the loan's wait, so a loan carried over from the last game would
    // have reached this one's money, debt or quests by now.
    player.wait(3);

    player.tap("skipTutorial2_btn");
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(player.money(), 4000);
    EXPECT_EQ(saved(Slot::debt), "0");
    EXPECT_EQ(saved(Slot::delayedQuests), "");
}

} // namespace
} // namespace play
