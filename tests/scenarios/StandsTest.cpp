/*
 * Works through the life of a stand from the player's side: choosing and buying it, setting prices
 * and stock, changing goods, adding equipment, repainting and selling. Most tests continue a
 * prepared game on the hill, open the window of the stand in slot 2 on one of its three tabs, and
 * read the labels back. What must last is checked through the save slots or by restarting and
 * continuing. The limits tested come from several sources, namely the type of stand, the unlocked
 * upgrades, the hour of the day and the largest sum that money can hold.
 */
#include "Scenario.h"
#include "runtime/MaskedNumber.h"
#include "runtime/Text.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Stands : public Scenario {
protected:
    static constexpr auto goodsTab = "manageStandBtn1_mc";
    static constexpr auto equipmentTab = "manageStandBtn2_mc";
    static constexpr auto bodyTab = "manageStandBtn3_mc";

    // The game must have a stand in slot 2, since that is the one opened. The sounds of getting
    // there are dropped, so a test can count its own from zero.
    void openWindow(const SavedGame& game, std::string_view tab = goodsTab)
    {
        continueAt(Shopkeeper::hill, game);
        player.openStand(2);
        player.tap(tab);
        player.sounds();
    }

    void tapTimes(int times, std::string_view path)
    {
        for (int tap = 0; tap < times; ++tap)
            player.tap(path);
    }

    int frame(std::string_view path) const { return player.get(path).currentFrame(); }

    /// Type, both colours, place, slot, facing, and the seller's direction, side and head.
    std::string lookOfLastStandSaved()
    {
        const std::string stands = saved(Slot::stands);
        // Takes the last stand in the record, which is the one bought most recently, and keeps its
        // first nine fields. The goods and values behind them are left out.
        auto fields = runtime::split(runtime::split(stands, "<<<STANDDATA>>>").back(), "<<JSSXVL>>");
        return runtime::join(std::vector<std::string>(fields.begin(), fields.begin() + 9), " ");
    }
};

TEST_F(Stands, ChooserOffersOnlyTheTypesAndPaintsThatAreUnlocked)
{
    SavedGame game;
    // Unlocks some types and paints but not their neighbours, so the expected results alternate
    // and a lock read from the wrong entry shows up.
    game.upgrades[1] = {0, 1, 0, 0, 1, 0};
    continueAt(Shopkeeper::hill, game);
    player.press("attacherStan1_mc");
    EXPECT_EQ(player.text("standNode_txt"),
              "Small Stand\nDAILY SELLER SALARY : G 50\nKIND STOCK MAX : 2\nSTOCK CAPACITY : 10");

    // Five steps go once round the types and end on the first, which is free. The colour checks
    // that follow thus depend on the colour alone.
    for (const auto& [price, isFree] :
         {std::pair{"4,500", true}, {"8,000", false}, {"12,000", true}, {"20,000", false}, {"1,500", true}}) {
        player.tap("nextStand_btn");
        EXPECT_EQ(player.text("price_txt"), price);
        EXPECT_EQ(player.sees("ok_btn"), isFree) << price;
        EXPECT_NE(player.sees("locker_mc"), isFree) << price;
    }
    // Goes backwards from red, the first colour, so the first step wraps round to the last.
    for (const auto& [colour, isFree] :
         {std::pair{"Gray", false}, {"Dark Blue", true}, {"Purple", false}, {"Light Blue", true}}) {
        player.tap("prevStandColourLower_btn");
        EXPECT_EQ(player.text("standColourLower_txt"), colour);
        EXPECT_EQ(player.sees("ok_btn"), isFree) << colour;
        EXPECT_NE(player.sees("lockerColour2_mc"), isFree) << colour;
    }

    player.tap("nextStand_btn");
    player.press("close_btn");
    player.press("attacherStan1_mc");
    // The chooser was closed on the second type with a light blue lower part; opening it again
    // must start from the first type and red.
    EXPECT_EQ(player.text("price_txt"), "1,500");
    EXPECT_EQ(player.text("standColourLower_txt"), "Red");
}

TEST_F(Stands, BoughtStandIsSavedAsChosenAndFacesItsRoad)
{
    SavedGame game = SavedGame::lateGame();
    game.stands = {};
    // The looks end in a space because the head comes next and may vary. The market and the ship
    // have their stands facing the other way, hence the -1.
    for (const auto& [place, look] : {std::pair{Shopkeeper::hill, "5 2 7 1 2 1 2 1 "},
                                      {Shopkeeper::school, "5 2 7 2 2 1 4 0 "},
                                      {Shopkeeper::market, "5 2 7 3 2 -1 4 0 "},
                                      {Shopkeeper::beach, "5 2 7 4 2 1 2 1 "},
                                      {Shopkeeper::ship, "5 2 7 5 2 -1 4 0 "}}) {
        continueAt(place, game);
        player.press("attacherStan2_mc");
        // From the first choice of each, one step back wraps to type 5, one step on gives upper
        // colour 2, and one step back wraps to lower colour 7.
        for (const auto* button : {"prevStand_btn", "nextStandColour_btn", "prevStandColourLower_btn"})
            player.tap(button);
        player.press("ok_btn");
        player.confirm();
        EXPECT_FALSE(player.sees("attacherStan2_mc"));
        EXPECT_THAT(lookOfLastStandSaved(), StartsWith(look));
        // The type costs 20000 out of 250000, and the new stand counts as an asset at half its
        // price.
        EXPECT_EQ(saved(Slot::money), "230000");
        EXPECT_EQ(saved(Slot::companyAssetsValue), "10000");
    }
}

TEST_F(Stands, LastFreeHeadIsGivenOnceAndThenSellersWearTheDefault)
{
    SavedGame game = SavedGame::smallShop();
    game.stands = {};
    std::vector<std::string> slots = game.slots();
    // A zero marks a head already taken, so 9 is the only one left to give.
    slots[Slot::sellerHeads] = "0<<UUII>>0<<UUII>>9<<UUII>>NM";
    stores.set(saveStore, saveKey, SavedGame::savedStringOf(slots));
    restartAndContinue();
    player.goTo(Shopkeeper::hill);
    player.buyStand(1);
    EXPECT_THAT(lookOfLastStandSaved(), testing::EndsWith(" 9"));
    player.buyStand(2);
    EXPECT_THAT(lookOfLastStandSaved(), testing::EndsWith(" 0"));

    restartAndContinue();
    player.goTo(Shopkeeper::hill);
    // The head saved as 0 is drawn with frame 1, the default, after loading as well.
    for (const auto& [slot, head] : {std::pair{1, 9}, {2, 1}}) {
        player.openStand(slot);
        EXPECT_EQ(frame("PopUp_StandManagement/head_mc"), head);
    }
}

TEST_F(Stands, EachTypeComesWithOneOfEachOfItsGoods)
{
    struct Type {
        int id;
        const char *stock, *wholesale, *salary;
    };
    SavedGame game = SavedGame::lateGame();
    game.stands = {};
    // The first number of the stock is the count of kinds, each starting with one item, and the
    // second is the capacity. Wholesale is what one of each costs together.
    for (const Type type : {Type{1, "2 / 10", "13", "50"},
                            {2, "3 / 20", "18", "80"},
                            {3, "3 / 30", "18", "120"},
                            {4, "4 / 45", "25", "200"},
                            {5, "5 / 60", "32", "300"}}) {
        continueAt(Shopkeeper::hill, game);
        player.buyStand(2, type.id);
        player.openStand(2);
        EXPECT_EQ(player.text("standStockSpace_txt"), type.stock);
        EXPECT_EQ(player.text("totalWholesaleCost_txt"), type.wholesale);
        EXPECT_EQ(player.text("sellerSalary_txt"), type.salary);
        // There is one box for each kind, so the fourth appears from type 4 on.
        EXPECT_EQ(player.sees("goodsBox4_mc"), type.id >= 4);
    }
}

TEST_F(Stands, HeldPriceStepsAtOnceThenTenTimesASecondAndStopsAtZero)
{
    openWindow(SavedGame::smallShop());
    // A press shorter than a second is a single step, 20 to 21. Held for 1.45 seconds it takes one
    // step at once and five more at tenths of a second from about the first second on, giving 27.
    player.hold("goodsBox1_mc/nextPrice_btn", 0.95);
    EXPECT_EQ(player.text("goodsBox1_mc/price_txt"), "21");
    player.hold("goodsBox1_mc/nextPrice_btn", 1.45);
    // The price must stay put once the button is let go.
    player.wait(1);
    EXPECT_EQ(player.text("goodsBox1_mc/price_txt"), "27");
    // Five seconds are time for some forty steps, far more than the 27 needed, so the price has to
    // stop at zero and not go below it.
    player.hold("goodsBox1_mc/prevPrice_btn", 5);
    EXPECT_EQ(player.text("goodsBox1_mc/price_txt"), "0");
    EXPECT_EQ(player.text("goodsBox2_mc/price_txt"), "20");
}

TEST_F(Stands, StockStaysBetweenNothingAndTheCapacityAndIsSilentThere)
{
    openWindow(SavedGame::smallShop());
    // The two boxes hold 5 each and fill the capacity of 10, so this tap changes nothing and makes
    // no sound.
    player.tap("goodsBox2_mc/increaseStock_btn");
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.hold("goodsBox1_mc/decreaseStock_btn", 3);
    // The button repeats for far longer than the stock lasts, but only the five steps that took
    // something away are heard.
    EXPECT_EQ(player.sounds().size(), 5);
    EXPECT_EQ(player.text("goodsBox1_mc/sold_txt"), "STOCK : 0");
    player.hold("goodsBox2_mc/increaseStock_btn", 3);
    EXPECT_EQ(player.text("goodsBox2_mc/sold_txt"), "STOCK : 10");
    // Ten items at 5 each. The cost is only announced here; the money stays at 4000.
    EXPECT_EQ(player.text("totalWholesaleCost_txt"), "50");
    EXPECT_EQ(player.money(), 4000);
}

TEST_F(Stands, ChosenGoodsComeAtTheirNormalPriceWithOneInStockIfThereWasRoom)
{
    const auto chooseFriedRice = [this](std::string_view answer) {
        player.press("goodsBox1_mc/goods_mc");
        player.tap("glowerBlack_mc/Goods[8]");
        EXPECT_EQ(player.text("goodsName_txt"), "Fried Rice");
        EXPECT_EQ(player.text("goodsPrice_txt"), "20");
        player.press(answer);
        return std::array{player.text("goodsBox1_mc/price_txt"), player.text("goodsBox1_mc/sold_txt"),
                          player.text("totalWholesaleCost_txt")};
    };
    openWindow(SavedGame::smallShop());
    // The cost of 65 is 5 * 8 for the first box and 5 * 5 for the second.
    EXPECT_THAT(chooseFriedRice("cancel_btn"), ElementsAre("20", "STOCK : 5", "65"));
    // The room is judged with the old goods still counted. At 10 of 10 there is none, so the new
    // goods start at 0 and only the 25 of the second box remains. Choosing again at 5 of 10 gives
    // one item and adds its wholesale price of 20.
    EXPECT_THAT(chooseFriedRice("ok_btn"), ElementsAre("50", "STOCK : 0", "25"));
    EXPECT_THAT(chooseFriedRice("ok_btn"), ElementsAre("50", "STOCK : 1", "45"));
}

TEST_F(Stands, WindowAllowsAllInTheMorningNothingByDayAndOnlyGoodsAtNight)
{
    const auto expectAllowed = [this](bool everything, bool goods) {
        for (const auto* control : {equipmentTab, bodyTab, "nextPrice_btn", "decreaseStock_btn"})
            EXPECT_EQ(player.canTap(control), everything) << control;
        player.press("goodsBox1_mc/goods_mc");
        ASSERT_EQ(player.sees("PopUp_ChangeGoodsToSell"), goods);
        if (goods)
            player.press("cancel_btn");
    };
    openWindow(SavedGame::smallShop(), bodyTab);
    player.openShop();
    expectAllowed(false, false);

    player.tradeUntilClosing();
    EXPECT_FALSE(player.sees("PopUp_StandManagement"));
    player.closeReports();
    player.openStand(2);
    expectAllowed(false, true);

    player.skipNight();
    // The window has stayed open overnight and must unlock by itself in the morning. The stock is
    // back at 5 after the day's sales.
    expectAllowed(true, true);
    EXPECT_EQ(player.text("goodsBox1_mc/sold_txt"), "STOCK : 5");
}

TEST_F(Stands, EquipmentIsLimitedByTypeAndLockedUntilItsUpgrade)
{
    SavedGame game = SavedGame::smallShop();
    game.upgrades[4] = {0, 1};
    // A type 4 stand, able to carry all the equipment browsed here, next to a small one in slot 1.
    // Only the second of the last two pieces is unlocked.
    game.stands[0] = {.type = 4, .boxes = {4, SavedGame::Box{}}};
    game.stands.push_back({.slot = 1, .head = 2});
    openWindow(game, equipmentTab);

    tapTimes(3, "nextGoodsProperties_btn");
    EXPECT_THAT(player.text("goodsDescription_txt"), StartsWith("Radio"));
    EXPECT_TRUE(player.sees("locker_mc"));
    EXPECT_FALSE(player.sees("buyBtn_mc"));
    player.tap("nextGoodsProperties_btn");
    EXPECT_EQ(player.text("goodsDescription_txt"), "Television\nPrice : G 500\nAttract and entertain the customer.");
    EXPECT_TRUE(player.sees("buyBtn_mc"));

    // Opening another stand starts the list again at its first piece. The small stand's list is
    // shorter, so one step back wraps to its third piece, the price scanner.
    player.openStand(1);
    EXPECT_THAT(player.text("goodsDescription_txt"), StartsWith("X-Banner"));
    player.tap("prevGoodsProperties_btn");
    EXPECT_THAT(player.text("goodsDescription_txt"), StartsWith("Price Scanner"));
}

TEST_F(Stands, EquipmentIsPaidForOnceShownOnTheStandAndSavedAtOnce)
{
    openWindow(SavedGame::smallShop(), equipmentTab);
    player.tap("prevGoodsProperties_btn");
    player.press("buyBtn_mc");
    player.confirm();
    EXPECT_EQ(frame("buyBtn_mc"), 2);
    EXPECT_TRUE(player.sees("EnviroPVK/standDecor3_mc"));
    // The button now displays its bought state, and pressing it again must not offer a second
    // payment.
    player.press("buyBtn_mc");
    EXPECT_FALSE(player.sees("PopUp_MoneyTransactionConfirmation"));

    restartAndContinue();
    player.goTo(Shopkeeper::hill);
    // Loaded from the record without another step in between, so the purchase of 200 must have
    // been saved at once.
    EXPECT_EQ(player.money(), 3800);
    EXPECT_TRUE(player.sees("standDecor3_mc"));
    EXPECT_FALSE(player.sees("standDecor1_mc"));
}

TEST_F(Stands, RepaintCostsFiftyAPartAndDressesTheSellerToo)
{
    openWindow(SavedGame::smallShop(), bodyTab);
    // With the colours unchanged there is nothing to pay for, so no paint button is offered.
    EXPECT_FALSE(player.sees("paint_btn"));
    player.tap("nextStandColour_btn");
    EXPECT_EQ(player.text("costPaint_txt"), "COST : G 50");
    player.tap("prevStandColourLower_btn");
    EXPECT_TRUE(player.sees("lockerColour2_mc"));
    EXPECT_FALSE(player.sees("paint_btn"));

    // One step back had wrapped to the last lower colour, which is locked. Three steps on pass the
    // first and second and stop at the third, so two parts are new and cost 100.
    tapTimes(3, "nextStandColourLower_btn");
    player.press("paint_btn");
    player.confirm();
    EXPECT_EQ(player.money(), 3900);
    EXPECT_EQ(player.text("costPaint_txt"), "COST : G 0");
    for (const auto* upper : {"EnviroPVK/standBodyUpper_mc", "EnviroPVK/apron_mc", "PopUp_StandManagement/apron_mc"})
        EXPECT_EQ(frame(upper), 2) << upper;
    for (const auto* lower : {"EnviroPVK/standBodyLower_mc", "EnviroPVK/shirt_mc", "PopUp_StandManagement/shirt_mc"})
        EXPECT_EQ(frame(lower), 3) << lower;
}

TEST_F(Stands, SaleMovesTheMoneyByTheValueAndFreesTheSlot)
{
    // A stand can be worth less than nothing: at -300 the sale takes money away and leaves 3700.
    for (const int value : {1250, 0, -300}) {
        SavedGame game = SavedGame::smallShop();
        game.stands[0].value = value;
        openWindow(game, bodyTab);
        EXPECT_EQ(player.number("currentStandValue_txt"), value);
        player.press("sell_btn");
        EXPECT_EQ(player.text("message_txt"),
                  "THIS TRANSACTION COULDN'T BE CANCELED!\nARE YOU SURE YOU WANT TO PROCEED?");
        player.confirm();
        EXPECT_EQ(player.money(), 4000 + value);
        EXPECT_FALSE(player.sees("Stand"));
        EXPECT_FALSE(player.sees("PopUp_StandManagement"));
        EXPECT_TRUE(player.canTap("attacherStan2_mc"));
    }
}

TEST_F(Stands, SaleIsOfferedOnlyWhileTheMoneyHasRoomForTheValue)
{
    struct Case {
        std::int64_t money, value;
        bool isOffered;
    };
    for (const auto& [money, value, isOffered] :
         {Case{runtime::largestSum - 1250, 1250, true}, Case{runtime::largestSum - 1249, 1250, false},
          Case{runtime::largestSum, -300, true}}) {
        SCOPED_TRACE(money);
        SavedGame game = SavedGame::smallShop();
        game.money = money;
        game.stands[0].value = value;
        openWindow(game, bodyTab);
        ASSERT_EQ(player.sees("sell_btn"), isOffered);
        if (isOffered) {
            player.press("sell_btn");
            player.confirm();
            EXPECT_EQ(player.money(), money + value);
        }
    }
}

} // namespace
} // namespace play
