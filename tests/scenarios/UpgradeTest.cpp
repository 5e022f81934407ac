/*
 * Buys upgrades at the office and checks their price, waiting time, place in the save and effect
 * on the floors. An order is taken off the money in play at once but reaches the save only after
 * three seconds, and several tests act inside that gap by leaving, saving, ordering again or
 * starting another game. The Upgrades fixture wraps the way in, the purchase and the way back.
 * Fidget adds seeded random tapping and uses the item table to balance the gold at the end.
 */
#include "Scenario.h"
#include "game/Types.h"
#include "runtime/MaskedNumber.h"

#include <random>

namespace play {
namespace {

using game::numbered;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view yes = "PopUp_BankTransactionConfirmation/yes_btn";
constexpr std::string_view no = "PopUp_BankTransactionConfirmation/no_btn";
constexpr std::string_view pleaseWait = "LoaderPleaseWaitProcess";

// The numbers also pick the assistant's button, the frame of the head and, less 1, the row of
// SavedGame::upgrades, so they cannot be reordered freely.
enum Department { marketing = 1, stands, permits, staff, equipment };
// Frames of buyBtn_mc, as offer() reads them. Frame 3 is left out, hence the explicit 4.
enum Offer { forSale = 1, bought, tooExpensive = 4 };

struct Item {
    Department department;
    int slot;
    std::int64_t price;
    /// The level of its own quest and the place in that level, as they are saved.
    std::string_view quest{};
};

// The prices add up to 46,700, so the 50,000 of the first test pays for the whole list and leaves
// 3,300. priceOfAllBought relies on these prices as well.
constexpr std::array<Item, 18> items{{
    {marketing, 1, 0},
    {marketing, 2, 0},
    {marketing, 3, 0},
    {marketing, 4, 1000, "6_3"},
    {marketing, 5, 2000, "7_4"},
    {marketing, 6, 3000, "10_4"},
    {stands, 1, 400},
    {stands, 2, 400},
    {stands, 3, 400},
    {stands, 4, 3000},
    {stands, 5, 5000},
    {stands, 6, 8000},
    {permits, 1, 2000, "5_1"},
    {permits, 2, 4000, "8_1"},
    {permits, 3, 10000, "11_1"},
    {staff, 1, 5000, "6_2"},
    {equipment, 1, 1000, "8_4"},
    {equipment, 2, 1500, "10_2"},
}};

class Upgrades : public Scenario {
protected:
    // For slot 2 and buyBtn_mc this gives upgradeItem2_mc/buyBtn_mc, a path that tells apart the
    // equal names in the slots.
    static std::string inSlot(int slot, std::string_view part) { return numbered("upgradeItem", slot, "_mc/") += part; }
    int offer(int slot) const { return player.get(inSlot(slot, "buyBtn_mc")).currentFrame(); }

    void enterOffice(const SavedGame& game)
    {
        // Goes by way of the Hill, so that leaveBuilding later comes out on that floor and not on
        // the map.
        continueFrom(game);
        player.goTo(Shopkeeper::hill);
        player.press("office_btn");
    }

    /// From a floor, and back to it.
    void buy(Department department, int slot)
    {
        player.tap("office_btn");
        player.openDepartment(department);
        player.orderUpgrade(slot);
        // The purchase takes effect after three seconds. Returning sooner would let the caller
        // check a floor that has not changed yet.
        player.wait(3);
        player.leaveBuilding();
    }

    void startOnTheHill(const SavedGame& game = SavedGame::quietTown(50000))
    {
        continueFrom(game);
        player.goTo(Shopkeeper::hill);
    }

    const auto& customers() const
    {
        return dynamic_cast<runtime::Clip&>(player.get("customerContainer_mc")).children();
    }
};

TEST_F(Upgrades, EachIsPaidForWhenApprovedAndSavedWithItsQuestsAtTheEndOfItsWait)
{
    std::int64_t money = 50000;
    enterOffice(SavedGame::quietTown(money));
    for (const auto& [department, slot, price, quest] : items) {
        SCOPED_TRACE(numbered("department ", department) + numbered(", slot ", slot));
        player.openDepartment(department);
        // Each department has ten frames to itself: slot 1 of staff is (4 - 1) * 10 + 1 = 31.
        EXPECT_EQ(player.get(numbered("upgradeItem", slot, "_mc")).currentFrame(), (department - 1) * 10 + slot);
        EXPECT_EQ(player.number(inSlot(slot, "price_txt")), price);
        player.orderUpgrade(slot);
        EXPECT_EQ(player.number("PopUp_AssistantUpgrade/userMoney_txt"), money - price);
        // Stops 0.01 s before the end of the wait. The money in play is down already, but the save
        // must still hold the old sum, and the quests can be read as they were without this
        // purchase.
        player.wait(2.99);
        EXPECT_EQ(saved(Slot::money), std::to_string(money));
        const std::string questsBefore = saved(Slot::delayedQuests);

        player.wait(0.02);
        money -= price;
        EXPECT_EQ(player.money(), money);
        EXPECT_EQ(saved(Slot::money), std::to_string(money));
        EXPECT_EQ(offer(slot), bought);
        EXPECT_FALSE(player.sees(inSlot(slot, "goldCoin_mc")));
        EXPECT_THAT(saved(Slot::delayedQuests), HasSubstr("3_2"));
        if (!quest.empty()) {
            EXPECT_THAT(questsBefore, Not(HasSubstr(quest)));
            EXPECT_THAT(saved(Slot::delayedQuests), HasSubstr(quest));
        }
    }
    EXPECT_EQ(saved(Slot::upgradesBought), SavedGame::lateGame().slots()[Slot::upgradesBought]);
    player.leaveBuilding();
    EXPECT_EQ(player.money(), money);
}

TEST_F(Upgrades, WaresAppearOnceTheDepartmentsClerkHasRisen)
{
    enterOffice(SavedGame::quietTown(4000));
    player.tap("assistantOnOffice1_btn");
    // The first clerk is sent away before the half second is over. Anything left running from that
    // tap would be due 0.3 s after the second one, so the check at 0.49 s would catch it.
    player.wait(0.2);
    player.tap("close_btn");
    player.tap("assistantOnOffice4_btn");
    player.wait(0.49);
    for (const auto* part : {"upgradeGroup_mc", "officerWordBaloon_mc", "userMoney_mc"})
        EXPECT_FALSE(player.sees(part)) << part;

    player.wait(0.02);
    EXPECT_EQ(player.text("categoryName_txt"), "Human Resource Dept.");
    EXPECT_EQ(player.get("head_mc").currentFrame(), staff);
    EXPECT_EQ(player.get("officerWordBaloon_mc").currentFrame(), staff);
    EXPECT_EQ(player.text("userMoney_txt"), "4,000");
    EXPECT_TRUE(player.canTap(inSlot(1, "buyBtn_mc")));
    // Staff sells a single item, so a second buy button would be a leftover from marketing.
    EXPECT_FALSE(player.sees("buyBtn_mc[1]"));
}

TEST_F(Upgrades, WhatIsBoughtOrTooDearCannotBeOrdered)
{
    enterOffice(SavedGame::quietTown(4000));
    player.openDepartment(permits);
    // The permits cost 2000, 4000 and 10,000, so having exactly the price still counts as for
    // sale. With 2000 left after the first purchase, the second permit turns too expensive.
    EXPECT_THAT((std::array{offer(1), offer(2), offer(3)}), ElementsAre(forSale, forSale, tooExpensive));
    player.orderUpgrade(1);
    player.wait(3);
    EXPECT_THAT((std::array{offer(1), offer(2), offer(3)}), ElementsAre(bought, tooExpensive, tooExpensive));

    player.sounds();
    player.tap(inSlot(1, "buyBtn_mc"));
    player.tap(inSlot(2, "buyBtn_mc"));
    EXPECT_FALSE(player.sees(yes));
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(Upgrades, PurchaseThatEndangersTheNextDayIsAskedAboutTwice)
{
    enterOffice(SavedGame::quietTown(2000));
    player.openDepartment(permits);
    player.sounds();
    // The price takes all of the 2000 and leaves nothing for the next day, which brings up the
    // second question.
    player.orderUpgrade(1);
    player.wait(1);
    EXPECT_FALSE(player.sees("upgradeGroup_mc"));
    player.press("PopUp_DefisitConfirmation/no_btn");
    player.tap(no);
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip", "SFX_Drip", "SFX_Drip"));
    player.wait(3);
    EXPECT_EQ(offer(1), forSale);

    player.orderUpgrade(1);
    player.wait(1);
    player.tap("PopUp_DefisitConfirmation/yes_btn");
    player.wait(3);
    EXPECT_EQ(offer(1), bought);
    EXPECT_EQ(player.money(), 0);
}

TEST_F(Upgrades, MoneyPaidForAWaitingPurchaseCannotBeSpentAgain)
{
    SavedGame game = SavedGame::quietTown(2000);
    game.stands.clear();
    game.day = 9;
    enterOffice(game);
    player.openDepartment(permits);
    player.orderUpgrade(1);
    EXPECT_FALSE(player.sees("PopUp_DefisitConfirmation"));
    player.leaveBuilding();

    player.press("attacherStan1_mc");
    player.press("PopUp_ChooseAttachStand/ok_btn");
    EXPECT_THAT(player.text("PopUp_MoneyTransactionConfirmation/message_txt"),
                HasSubstr("YOUR BALANCE IS INSUFFICIENT"));
    EXPECT_FALSE(player.sees("PopUp_MoneyTransactionConfirmation/yes_btn"));
    player.press("PopUp_MoneyTransactionConfirmation/ok_btn");
    player.wait(3);
    EXPECT_EQ(player.money(), 0);
    EXPECT_FALSE(player.sees("EnviroPVK/Stand"));
    EXPECT_EQ(saved(Slot::money), "0");
    SavedGame expected;
    expected.upgrades[permits - 1][0] = 1;
    EXPECT_EQ(saved(Slot::upgradesBought), expected.slots()[Slot::upgradesBought]);
}

TEST_F(Upgrades, GameSavedDuringAWaitContinuesAsIfThePurchaseHadNotBeenAskedFor)
{
    continueFrom(SavedGame::quietTown(50000));
    player.goTo(Shopkeeper::office);
    player.openDepartment(permits);
    player.orderUpgrade(1);
    player.leaveBuilding();
    player.tap(numbered("enviro", Shopkeeper::bank, "_btn"));
    // An ASSERT, because without this save the two checks below would only look at the record from
    // before the order.
    ASSERT_EQ(saved(Slot::place), "-3") << "the move on the map has saved";
    EXPECT_EQ(saved(Slot::money), "50000");
    EXPECT_EQ(saved(Slot::upgradesBought), SavedGame::quietTown(50000).slots()[Slot::upgradesBought]);

    player.wait(3);
    EXPECT_EQ(saved(Slot::money), "48000");
    EXPECT_NE(saved(Slot::upgradesBought), SavedGame::quietTown(50000).slots()[Slot::upgradesBought]);
}

TEST_F(Upgrades, StandIsOfferedForSaleDuringAWaitOnlyIfItsValueFitsBesideThePriceUnderWay)
{
    // The Hill's stand is worth 750, and the money has room for 500 once the permit's price is counted in it.
    SavedGame game = SavedGame::quietTown(runtime::largestSum - 500);
    game.day = 9;
    enterOffice(game);
    player.openDepartment(permits);
    player.orderUpgrade(1);
    player.leaveBuilding();
    // The stand is worth 750 against room for 500. A save during the wait puts the price back into
    // the sum, so a sale now could lift the saved money past largestSum.
    player.openStand(2);
    player.tap("manageStandBtn3_mc");
    EXPECT_FALSE(player.sees("sell_btn"));
    player.wait(3);
    player.openStand(2);
    player.tap("manageStandBtn3_mc");
    EXPECT_TRUE(player.sees("sell_btn")) << "the permit is through, and the money has room for 2,500";
}

TEST_F(Upgrades, PurchaseWaitingOverTheCloseWithTheMoneyFullIsSavedAsAGameThatLoads)
{
    // Two stands that make a profit fill the purse, and still sell as the commercial is ordered before the close.
    SavedGame game = SavedGame::lateGame();
    game.money = runtime::largestSum;
    game.upgrades[marketing - 1][5] = 0;
    game.stands.resize(2);
    for (SavedGame::Stand& stand : game.stands)
        stand.boxes = std::vector<SavedGame::Box>(5, {6, 3, 40, 6});
    continueAt(Shopkeeper::hill, game);
    player.openShop();
    player.waitForClock("04:00 PM");
    player.goTo(Shopkeeper::office);
    std::vector<std::string> saves;
    // Set after the move to the office, so that only saves made from here on are caught. The check
    // below wants exactly one, that of the close.
    stores.onSave = [&saves](const std::string& record) { saves.push_back(record); };
    player.openDepartment(marketing);
    ASSERT_EQ(player.money(), runtime::largestSum);
    player.orderUpgrade(6);
    EXPECT_EQ(player.money(), runtime::largestSum - 3000);
    player.wait(2.9);
    ASSERT_THAT(saves, ElementsAre(testing::_)) << "the close has saved during the wait";
    // The record counts the price of the waiting order as money again, and the sales made
    // meanwhile must not carry that sum above largestSum.
    EXPECT_EQ(SavedGame::slotsOf(saves[0])[Slot::money], std::to_string(runtime::largestSum));
    EXPECT_EQ(SavedGame::slotsOf(saves[0])[Slot::hour], "18");

    stores.set(saveStore, saveKey, saves[0]);
    restartAndContinue();
    EXPECT_FALSE(player.sees("PopUp_ChoosePlayMode/damagedSave_txt"));
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(player.money(), runtime::largestSum);
}

TEST_F(Upgrades, NoSecondPurchaseStartsWhileOneWaits)
{
    const auto tryToBuy = [this](Department department) {
        player.openDepartment(department);
        EXPECT_TRUE(player.sees(pleaseWait));
        player.tapAt(player.get(inSlot(1, "buyBtn_mc")).stageBounds().centre());
        EXPECT_FALSE(player.sees(yes));
    };
    enterOffice(SavedGame::quietTown(20000));
    player.openDepartment(permits);
    player.orderUpgrade(1);
    tryToBuy(permits);
    player.tap("close_btn");
    player.leaveBuilding();
    player.tap("office_btn");
    tryToBuy(staff);

    // Twice the waiting time: a second order would have gone through as well, but only the 2000
    // for the permit is missing.
    player.wait(6);
    EXPECT_EQ(player.money(), 18000);
    EXPECT_EQ(offer(1), forSale);
    player.orderUpgrade(1);
    player.leaveBuilding();
    player.wait(3);
    EXPECT_EQ(player.money(), 13000);

    SavedGame expected;
    expected.upgrades[permits - 1][0] = expected.upgrades[staff - 1][0] = 1;
    EXPECT_EQ(saved(Slot::upgradesBought), expected.slots()[Slot::upgradesBought]);
}

TEST_F(Upgrades, PurchaseStillWaitingChangesNothingInTheNextGame)
{
    const auto orderAndGoToMainMenu = [this] {
        player.openDepartment(permits);
        player.orderUpgrade(1);
        // Leaves at once, with the purchase still waiting, so that the three seconds in
        // expectUntouched run in the next game.
        player.back();
    };
    const auto expectUntouched = [this](std::int64_t money) {
        player.wait(3);
        player.goTo(Shopkeeper::market);
        EXPECT_EQ(player.money(), money);
        EXPECT_TRUE(player.sees("blocker_mc"));
    };
    enterOffice(SavedGame::quietTown(9000));
    orderAndGoToMainMenu();
    player.startSprint();
    expectUntouched(30000);

    player.tap("office_btn");
    orderAndGoToMainMenu();
    player.continueGame();
    expectUntouched(9000);

    player.tap("office_btn");
    orderAndGoToMainMenu();
    player.startNewGame();
    expectUntouched(4000);
}

TEST_F(Upgrades, EachPermitUncoversItsOwnPlace)
{
    startOnTheHill();
    for (const auto place : {Shopkeeper::market, Shopkeeper::beach, Shopkeeper::ship}) {
        SCOPED_TRACE(place);
        player.goTo(place);
        EXPECT_FALSE(player.canTap("attacherStan1_mc"));
        // The permit slots follow the order of the places after the School: Market 1, Beach 2,
        // Ship 3. buy comes back to the same floor, so the check after it needs no goTo.
        buy(permits, place - Shopkeeper::school);
        EXPECT_TRUE(player.canTap("attacherStan1_mc"));
    }
}

TEST_F(Upgrades, EachPaintAndStandTypeIsForSaleOnlyOnceUnlocked)
{
    const auto isForSale = [this](int slot) {
        player.press("attacherStan1_mc");
        const bool isPaint = slot <= 3;
        // Slots 1 to 3 unlock colours 5 to 7, and slots 4 to 6 unlock stand types 3 to 5. The
        // window starts at 1, so slot 1 takes four taps and slot 4 takes two.
        const int colourOrType = isPaint ? slot + 4 : slot - 1;
        for (int shown = 1; shown < colourOrType; ++shown)
            player.tap(isPaint ? "nextStandColour_btn" : "nextStand_btn");
        const bool canBuy = player.sees("PopUp_ChooseAttachStand/ok_btn");
        player.press("close_btn");
        return canBuy;
    };
    startOnTheHill();
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_FALSE(isForSale(slot)) << slot;
        buy(stands, slot);
        EXPECT_TRUE(isForSale(slot)) << slot;
    }
}

TEST_F(Upgrades, RadioAndTelevisionAreForSaleOnlyOnceLicensed)
{
    const auto isForSale = [this](int slot) {
        player.openStand(2);
        player.tap("manageStandBtn2_mc");
        // Slot 1 is on frame 4 and slot 2 on frame 5; the loop ends only when that frame comes up.
        while (player.get("goodsProperties_mc").currentFrame() != slot + 3)
            player.tap("nextGoodsProperties_btn");
        return player.sees("GoodsPropertiesManager/buyBtn_mc");
    };
    SavedGame game = SavedGame::quietTown(50000);
    game.stands[0].type = 4;
    game.stands[0].boxes.resize(4);
    startOnTheHill(game);
    for (int slot = 1; slot <= 2; ++slot) {
        EXPECT_FALSE(isForSale(slot)) << slot;
        buy(equipment, slot);
        EXPECT_TRUE(isForSale(slot)) << slot;
    }
}

TEST_F(Upgrades, CommercialsBringCustomersSooner)
{
    // On a Monday they come to the Hill 0.7 s apart, less a tenth, a fifth and three tenths of that.
    const std::vector<std::pair<std::vector<int>, int>> slotsAndCustomers{
        {{1, 2, 3}, 6}, {{4}, 7}, {{5}, 8}, {{6}, 9}, {{4, 5, 6}, 15}};
    for (const auto& [slots, inFourSeconds] : slotsAndCustomers) {
        startOnTheHill();
        for (const int slot : slots)
            buy(marketing, slot);
        player.openShop();
        // The counts fit a first customer at the start of four seconds: 4 / 0.7 gives 5 more, 6 in
        // all. With the three commercials together the gap is 0.4 * 0.7 = 0.28 s, and 14 more make
        // 15. Slots 1 to 3 leave the gap as it is.
        player.wait(4 - 0.35);
        EXPECT_EQ(std::ssize(customers()), inFourSeconds);
    }
}

TEST_F(Upgrades, TrainingCutsASaleToATenth)
{
    const auto lengthOfTheFirstSale = [this] {
        constexpr double step = 0.01;
        double standingStill = 0;
        player.openShop();
        player.wait(1);
        // Adds up only the steps in which some customer stands, and stops when the first payment
        // changes the money, so the walk to the stand does not count.
        for (const std::int64_t money = player.money(); player.money() == money; player.wait(step))
            if (std::ranges::any_of(customers(), [](const auto& customer) { return !customer->isTweening(); }))
                standingStill += step;
        return standingStill;
    };
    startOnTheHill();
    EXPECT_NEAR(lengthOfTheFirstSale(), 1.5, 0.02);
    startOnTheHill();
    buy(staff, 1);
    EXPECT_NEAR(lengthOfTheFirstSale(), 0.15, 0.02);
}

/// Someone who goes between the bank and the office, and presses whatever is there as fast as they please.
class Fidget : public Upgrades, public testing::WithParamInterface<unsigned> {
protected:
    // choices must not be empty, as its size is the divisor. A value listed twice is twice as
    // likely.
    auto oneOf(const auto& choices) { return choices[luck() % choices.size()]; }

    void pressAnything()
    {
        std::vector<Point> buttons;
        for (const DisplayObject* object : Player::shownWithin(player.stage())) {
            const Point middle = object->stageBounds().centre();
            // Keeps a button only if the object on top at its centre belongs to it, which leaves
            // out covered buttons.
            if (object->isButton() && object->contains(player.stage().objectAt(middle)))
                buttons.push_back(middle);
        }
        if (buttons.empty())
            return;
        const Point button = oneOf(buttons);
        player.stage().pointerDown(button);
        player.wait(oneOf(std::array{0., 0., 0., 0., 0.1, 5.}));
        player.stage().pointerUp(button);
        // One time in four the same spot is tapped again, like a hasty double tap. The map is
        // excepted, so that the second tap cannot enter a building the test did not choose.
        if (!player.sees("TownMap") && luck() % 4 == 0)
            player.tapAt(button);
    }

    std::int64_t priceOfAllBought()
    {
        std::int64_t total = 0;
        for (const Item& item : items) {
            player.openDepartment(item.department);
            total += offer(item.slot) == bought ? item.price : 0;
        }
        return total;
    }

    std::mt19937 luck{GetParam()};
};

TEST_P(Fidget, NoSequenceOfTapsMakesOrLosesGold)
{
    constexpr std::array loans{0, 10000, 25000, 50000, 100000};
    SavedGame game = SavedGame::quietTown(12000);
    game.savings = 3000;
    game.stands[0].value = 30000;
    continueFrom(game);

    // Goes on past 4000 moves until the map is shown, so that goTo starts from there.
    for (int move = 0; move < 4000 || !player.sees("TownMap"); ++move) {
        if (player.sees("TownMap"))
            player.tap(numbered("enviro", oneOf(std::array{Shopkeeper::bank, Shopkeeper::office}), "_btn"));
        else
            pressAnything();
        player.wait(oneOf(std::array{0., 0.05, 0.25, 0.55, 0.55, 1.}));
    }
    player.goTo(Shopkeeper::office);

    const std::int64_t spent = priceOfAllBought();
    // The slot holds an index into loans, so 2 means a debt of 25,000; at() throws on an index
    // past the list.
    const std::int64_t owed = loans.at(std::stoul(saved(Slot::debt)));
    EXPECT_GT(spent, 0);
    // The 12,000 in hand and 3000 in savings make the 15,000. With a loan of 10,000 and a permit
    // for 2000 the player holds 23,000, and 23,000 - 10,000 equals 15,000 - 2000.
    EXPECT_EQ(std::stoll(saved(Slot::money)) + std::stoll(saved(Slot::savedMoney)) - owed, 15000 - spent);
}

INSTANTIATE_TEST_SUITE_P(Town, Fidget, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace play
