/*
 * Plays from constructed saves and checks which quests and achievements are earned and how the
 * player is told. The functions before the fixture each build a game that reaches a given figure
 * on its coming day; the tables of the two figure tests point to them, and each goal is played at
 * its figure and at one below. The other tests follow the notices, the quest book, the banner and
 * their timing. Quests and Achievements are two names for one fixture and merely sort the tests
 * into suites. A bare call of sounds() discards what has been heard so far, so that the next
 * reading covers only the step under test.
 */
#include "Scenario.h"

#include <span>

namespace play {
namespace {

using enum Shopkeeper::Place;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Box = SavedGame::Box;
using Figure = std::int64_t;

// Games in which the coming day reaches a figure exactly. Each is a well advertised Sunday, so all stock is sold.

SavedGame withStands(Figure count)
{
    SavedGame game = SavedGame::lateGame();
    game.stands.resize(static_cast<std::size_t>(count));
    // The boxes keep their number but lose their stock, so nothing is sold unless a caller puts
    // goods in again.
    for (SavedGame::Stand& stand : game.stands)
        std::ranges::fill(stand.boxes, Box{.category = 3, .type = 2, .price = 0, .stock = 0});
    return game;
}

// Stands lie in order of place, two to a place, with places and slots counted from 1: place 3,
// slot 2 is index (3 - 1) * 2 + 2 - 1 = 5. The game must have that many stands, as at() throws
// beyond the last.
std::vector<Box>& boxesAt(SavedGame& game, Shopkeeper::Place place, int slot = 1)
{
    return game.stands.at(static_cast<std::size_t>((place - 1) * 2 + slot - 1)).boxes;
}

SavedGame sellingItems(Figure count)
{
    constexpr std::array busyPlaces{hill, market, beach, ship};
    SavedGame game = withStands(10);
    // Items go round the four places, four to the first slots and the next four to the second, so
    // eight boxes share them evenly. 200 items make 25 in each box; 3 items put one each at the
    // hill, the market and the beach.
    for (std::size_t item = 0; std::cmp_less(item, count); ++item)
        ++boxesAt(game, busyPlaces.at(item % 4), item % 8 < 4 ? 1 : 2).front().stock;
    return game;
}

SavedGame makingProfit(Figure profit)
{
    // A round is four beefs that earn 100 each and two lobsters that earn 210. Four odd lobsters make up the rest.
    constexpr Figure salaries = 3000;
    constexpr Figure round = 820;
    constexpr Figure lobsterCost = 90;
    // The salaries have to be earned on top of the profit. For a profit of 200 that is 3,200:
    // three rounds bring 2,460, and 740 are left for the odd lobsters.
    const auto rounds = static_cast<int>((profit + salaries) / round);
    const Figure rest = (profit + salaries) % round;
    SavedGame game = withStands(10);
    for (const int slot : {1, 2}) {
        boxesAt(game, hill, slot).front() = boxesAt(game, market, slot).front() = {6, 4, 120, rounds};
        boxesAt(game, ship, slot).front() = {1, 4, 300, rounds};
    }
    Figure part = 0;
    // The first box already holds lobsters of the rounds, so the odd ones go behind it. Adding 0,
    // 1, 2 and 3 before dividing by 4 shares out the rest without losing any: 740 gives 185 four
    // times, and 739 gives 184 once and 185 three times. This needs exactly four boxes behind the
    // first.
    for (Box& box : std::span(boxesAt(game, ship)).subspan(1))
        box = {1, 4, lobsterCost + (rest + part++) / 4, 1};
    return game;
}

/// One each of that many kinds, from the first of a category on.
template <Shopkeeper::Place place, int category>
SavedGame sellingKinds(Figure count)
{
    SavedGame game = withStands(10);
    // Four kinds fill one stand, and the next category goes on the second. Six kinds from category
    // 2 on are types 1 to 4 of category 2 in slot 1, and types 1 and 2 of category 3 in slot 2.
    // The place has two slots, so eight kinds are the limit.
    for (int kind = 0; kind < count; ++kind)
        boxesAt(game, place, kind / 4 + 1).at(static_cast<std::size_t>(kind % 4)) = {category + kind / 4, kind % 4 + 1,
                                                                                     0, 1};
    return game;
}

SavedGame withAssets(Figure value)
{
    constexpr Figure lostOnAnIdleDay = 30;
    SavedGame game = withStands(10);
    // Each stand gets a tenth and the 30 it will lose during the day. The growing part keeps the
    // sum exact: 4,999 gives 499 once and 500 nine times.
    for (Figure part = 0; SavedGame::Stand & stand : game.stands)
        stand.value = (value + part++) / 10 + lostOnAnIdleDay;
    return game;
}

SavedGame withMoney(Figure money)
{
    SavedGame game = withStands(0);
    game.money = money;
    return game;
}

SavedGame withTotalProfit(Figure profit)
{
    SavedGame game = withStands(0);
    // The 70 in the second column is offset by the 70 in the third. If the third were not taken
    // off, 49,999 would come out as 50,069 and pass the goal of 50,000 too early.
    game.totals = {{0, profit, 0}, {0, 70, 0}, {0, 0, 70}, {0, 0, 0}, {0, 0, 0}};
    return game;
}

SavedGame withItemsSoldBefore(Figure count)
{
    SavedGame game = sellingItems(5);
    // The five rows add up to the count, (count - 4) + 4. The five items of the coming day come on
    // top and must not help: 999 + 5 would be past 1,000, yet no unlock is expected at 999.
    game.totals = {{count - 4, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    return game;
}

SavedGame onDay(Figure day)
{
    return {.day = static_cast<int>(day), .furthestUpdate = 1};
}

SavedGame inMonth(Figure month)
{
    return SavedGame::lateGame(static_cast<int>(month));
}

class Progression : public Scenario {
protected:
    void tradeOneDayOf(const SavedGame& game)
    {
        continueFrom(game);
        // Notices that the save itself brings up are read before the day begins.
        player.readQuestNotices();
        player.goTo(hill);
        player.openShop();
        player.tradeUntilClosing();
        player.closeReports();
    }

    /// Says yes to what the button asks, and lets no time pass after that.
    void payFor(std::string_view button)
    {
        player.press(button);
        // Drops the sounds made on the way to the question, so that chimes() then counts just
        // those of the payment.
        player.sounds();
        player.tap("PopUp_MoneyTransactionConfirmation/yes_btn");
    }

    // Reading the sounds uses them up, so a second call counts only newer chimes.
    auto chimes() { return std::ranges::count(player.sounds(), "SFX_Notification"); }
};

using Quests = Progression;
using Achievements = Progression;

// A notice is compared as its heading and its message, joined by a slash.
std::string completed(std::string_view quest)
{
    return "YOU COMPLETED A QUEST! / " + std::string(quest);
}

std::string levelDone(int level)
{
    return "YOU COMPLETED ALL THE QUESTS IN LEVEL " + std::to_string(level) +
           " ! / PLEASE OPEN THE QUEST PANEL TO VIEW YOUR NEXT QUEST!";
}

TEST_F(Quests, CompleteAtTheirFigureAndNotJustUnder)
{
    // The quest is given by the beginning of its text, and the level is the one the save must be
    // on for that quest to be open. The function builds the game for a figure.
    struct Goal {
        int level;
        std::string_view quest;
        SavedGame (*game)(Figure);
        Figure figure;
    };
    const std::vector<Goal> goals{
        {1, "Sell 3 items", sellingItems, 3},
        {7, "Sell 50 goods", sellingItems, 50},
        {11, "Sell 100 goods", sellingItems, 100},
        {12, "Sell 200 goods", sellingItems, 200},
        {2, "Gain profit 200", makingProfit, 200},
        {5, "Get profit of 1,000", makingProfit, 1000},
        {7, "Get profit of 2,000", makingProfit, 2000},
        {9, "Get profit of 4,000", makingProfit, 4000},
        {12, "Get profit of 10,000", makingProfit, 10000},
        {4, "Have 3 stands", withStands, 3},
        {10, "Have 6 stands", withStands, 6},
        {12, "Have 10 stands", withStands, 10},
        {4, "Sell 6 kinds", sellingKinds<Shopkeeper::hill, 2>, 6},
        {8, "Sell all kinds of beverages", sellingKinds<Shopkeeper::beach, 3>, 4},
        {11, "Sell all kinds of luxury", sellingKinds<Shopkeeper::ship, 1>, 4},
        {9, "Have 5,000 Company Assets", withAssets, 5000},
        {12, "Have 300,000 gold", withMoney, 300000},
    };
    for (const auto& goal : goals) {
        for (const Figure figure : {goal.figure - 1, goal.figure}) {
            SavedGame game = goal.game(figure);
            game.questLevel = goal.level;
            tradeOneDayOf(game);
            player.readQuestNotices();
            // Exactly one match is asked for at the figure, so a quest completed twice fails as
            // well.
            EXPECT_THAT(player.questsCompleted(),
                        Contains(testing::StartsWith(goal.quest)).Times(figure == goal.figure ? 1 : 0))
                << "at " << figure;
        }
    }
}

TEST_F(Quests, ThoseMetEarlyWaitInTheSaveAndThenClimbSeveralLevelsInOneChain)
{
    // The entries name level and quest: 4_3 is the third quest of level 4. All three of level 3
    // are there, but level 4 has just this one, so the climb has to end there.
    continueFrom({.furthestUpdate = 1, .stands = {{}}, .questsMetEarly = {"3_3", "2_2", "4_3", "3_1", "3_2"}});
    EXPECT_THAT(player.readQuestNotices(), ElementsAre(completed("Buy your first stand.")));
    player.goTo(hill);
    player.openStand(2);
    // The higher price belongs to a quest of level 2 while level 1 is still open, so it is met
    // without a notice. It then has to survive the way through the save and the restart.
    player.setPrice(1, 21);
    EXPECT_THAT(player.readQuestNotices(), IsEmpty());
    player.goToMainMenu();

    restartAndContinue();
    player.goTo(hill);
    player.openShop();
    player.tradeUntilClosing();
    // The level is saved as soon as it is reached; the notices only tell of it afterwards.
    EXPECT_EQ(saved(Slot::questLevel), "4") << "before any of it has been told";
    EXPECT_THAT(player.readQuestNotices(),
                ElementsAre(completed("Sell 3 items a day."), levelDone(1), completed("Gain profit 200 gold a day."),
                            completed("Sell item with a higher price than its default selling price."), levelDone(2),
                            completed("Visit the government office and talk to the receptionist."),
                            completed("Pass the first week then explore the town."),
                            completed("Upgrade an item on the company office."), levelDone(3),
                            completed("Buy an X-Banner and equip it to the stand.")));

    EXPECT_EQ(player.frameOf("singleLevelBtn4_mc"), 2) << "the book has opened by itself";
    EXPECT_TRUE(player.sees("singleQuest3_mc/questCompleted_mc"));
    EXPECT_FALSE(player.sees("singleQuest1_mc/questCompleted_mc"));
    EXPECT_FALSE(player.sees("singleQuest4_mc"));
    player.sounds();
    // Level 5 has not been reached, so the tap neither turns the page nor makes a sound.
    player.tap("singleLevelBtn5_mc");
    EXPECT_EQ(player.frameOf("singleLevelBtn4_mc"), 2);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(Quests, BookShowsItsPictureWholeWhereTheQuestsLeaveRoom)
{
    // On the last level every earlier page of the book can be opened.
    continueFrom({.questLevel = 12});
    player.goTo(hill);
    player.press("assistant_btn");
    for (const auto& [level, isShown] : {std::pair(1, true), {3, true}, {7, false}}) {
        player.press(game::numbered("singleLevelBtn", level, "_mc"));
        ASSERT_EQ(player.sees("QuestManagerUI/picture_mc"), isShown) << "level " << level;
        if (!isShown)
            continue;
        const runtime::Rect picture = player.get("QuestManagerUI/picture_mc").stageBounds();
        for (int quest = 1; quest <= 4; ++quest) {
            // Levels differ in their number of quests, and rows that are not in view are skipped.
            if (const std::string row = game::numbered("singleQuest", quest, "_mc"); player.sees(row)) {
                EXPECT_TRUE(picture.intersected(player.get(row).stageBounds()).empty())
                    << "level " << level << ", quest " << quest;
            }
        }
    }
}

TEST_F(Quests, NoticesTakeThreeSecondsEachAndTheBookFollowsTheLast)
{
    SavedGame game = makingProfit(200);
    game.questLevel = 2;
    // The day meets the profit quest of level 2. The price raised further down meets the other
    // one, which sets off two notices in a row: the quest and the finished level.
    tradeOneDayOf(game);
    player.skipNight();
    player.readQuestNotices();
    player.openStand(1);
    player.sounds();
    player.tap("goodsBox1_mc/nextPrice_btn");

    for (const auto* heading : {"YOU COMPLETED A QUEST!", "YOU COMPLETED ALL THE QUESTS IN LEVEL 2 !"}) {
        // The waits add up to 0.51 + 1.96 + 0.53 = 3 seconds. The notice has to be in place after
        // the first, still there after the second, and the third runs to the start of what
        // follows.
        player.wait(0.51);
        EXPECT_EQ(chimes(), 1);
        EXPECT_EQ(player.text("messageType_txt"), heading);
        EXPECT_EQ(player.get("PopUp_QuestNotification").y(), 0);
        player.wait(1.96);
        EXPECT_EQ(player.get("PopUp_QuestNotification").y(), 0);
        EXPECT_FALSE(player.sees("PopUp_QuestManager"));
        player.wait(0.53);
    }
    player.wait(0.41);
    EXPECT_EQ(player.get("PopUp_QuestManager").y(), 0);
}

TEST_F(Quests, LastLevelEndsInCongratulationsAndNoBook)
{
    SavedGame game = makingProfit(11000);
    game.money = 300000;
    // The profit alone sells only 106 items: 17 rounds of six and the four odd lobsters. Four
    // boxes of 30 add 120, which makes 226 and passes the 200 of the quest.
    for (const auto place : {school, beach})
        for (const int slot : {1, 2})
            boxesAt(game, place, slot).front() = {.category = 2, .type = 1, .price = 0, .stock = 30};
    continueFrom(game);
    player.goTo(hill);
    player.openShop();
    player.tradeUntilClosing();

    EXPECT_EQ(player.text("PopUp_NewAchievementUnlocked/info_txt"), "The Real Conqueror!");
    EXPECT_THAT(player.readQuestNotices(),
                ElementsAre(completed("Sell 200 goods a day."), completed("Get profit of 10,000 gold a day."),
                            completed("Have 300,000 gold balance of the company."),
                            "CONGRATULATION! YOU HAVE COMPLETED ALL THE LEVELS! / NOW, YOU CAN PLAY THE SPRINT MODE. "
                            "DON'T WORRY, ALL OF YOUR PROGRESSES HERE HAVE BEEN SAVED!"));
    EXPECT_FALSE(player.sees("PopUp_QuestManager"));
    // There is no level after the twelfth, so the save stays on it.
    EXPECT_EQ(saved(Slot::questLevel), "12");
}

TEST_F(Quests, SprintHasNoneButHasItsAchievements)
{
    player.startSprint();
    player.press("enviro1_btn");
    EXPECT_TRUE(player.sees("CompanyStatusManager"));
    EXPECT_FALSE(player.sees("questStatusBtn_mc"));
    player.dismissNotices();

    // Buying a stand and selling from it would complete quests in an ordinary game. Here only the
    // achievement may come of it.
    player.press("attacherStan1_mc");
    payFor("PopUp_ChooseAttachStand/ok_btn");
    EXPECT_THAT(player.readQuestNotices(), IsEmpty());
    player.openShop();
    player.tradeUntilClosing();
    EXPECT_EQ(player.text("PopUp_NewAchievementUnlocked/info_txt"), "Rookie Seller");
    EXPECT_EQ(stores.savedString(), "");
}

TEST_F(Achievements, UnlockAtTheirFigureAndNotJustUnder)
{
    struct Goal {
        int id;
        SavedGame (*game)(Figure);
        Figure figure;
    };
    const std::vector<Goal> goals{
        {1, sellingItems, 1},
        {2, withStands, 3},
        {3, onDay, 8},
        {4, sellingKinds<Shopkeeper::market, 8>, 2},
        {5, sellingKinds<Shopkeeper::hill, 2>, 4},
        {6, sellingItems, 20},
        {7, makingProfit, 200},
        {13, withTotalProfit, 50000},
        {14, withAssets, 100000},
        {15, inMonth, 13},
        {16, withItemsSoldBefore, 1000},
        {17, withStands, 10},
        {18, makingProfit, 2500},
        {20, withTotalProfit, 100000},
    };
    for (const auto& goal : goals) {
        for (const Figure figure : {goal.figure - 1, goal.figure}) {
            SavedGame game = goal.game(figure);
            // Starts without any achievement, so that one found later was earned in this game.
            game.achievements = Numbers(20);
            tradeOneDayOf(game);
            player.goTo(hallOfFame);
            EXPECT_THAT(player.achievementsUnlocked(), Contains(goal.id).Times(figure == goal.figure ? 1 : 0))
                << "at " << figure;
        }
    }
}

TEST_F(Achievements, SeveralAtOnceEachChimeAndTheBannerShowsTheLast)
{
    // Nine stands leave just the second slot at the ship free, and the purchase there makes the
    // tenth.
    SavedGame game = withStands(9);
    game.achievements = Numbers(20);
    for (SavedGame::Stand& stand : game.stands) {
        stand.type = 1;
        stand.boxes.resize(2);
        stand.equipment = Numbers(5);
    }
    continueFrom(game);
    player.readQuestNotices();
    player.goTo(ship);
    player.press("attacherStan2_mc");
    player.tap("prevStand_btn");
    payFor("PopUp_ChooseAttachStand/ok_btn");
    EXPECT_EQ(chimes(), 3) << "ten stands as a quest and as an achievement, and the Best Car";
    player.wait(0.5);
    EXPECT_EQ(player.text("PopUp_NewAchievementUnlocked/info_txt"), "Stand Collector Hyper");

    player.sounds();
    // Continuing sets up all ten stands again, which must not count as buying them.
    restartAndContinue();
    EXPECT_EQ(chimes(), 0) << "the rebuilt stands earn nothing twice";
}

TEST_F(Achievements, RestartedBannerStaysForItsOwnFourSeconds)
{
    // Two stands and an open level 2: the third stand brings the first banner, and the equipment
    // bought right after it brings the second while the first is still up.
    continueFrom(
        {.money = 9000, .stands = {{.equipment = {1, 0, 0, 0, 0}}, {.enviro = 2, .head = 2}}, .questLevel = 2});
    player.goTo(hill);
    player.buyStand(1);
    EXPECT_EQ(player.text("PopUp_NewAchievementUnlocked/info_txt"), "Stand Rookie");

    player.openStand(2);
    player.tap("manageStandBtn2_mc");
    player.tap("nextGoodsProperties_btn");
    payFor("buyBtn_mc");
    EXPECT_FALSE(player.sees("PopUp_NewAchievementUnlocked")) << "it starts again from above the stage";
    player.wait(0.55);
    EXPECT_EQ(player.text("PopUp_NewAchievementUnlocked/info_txt"), "Nice Decorator");
    EXPECT_EQ(player.frameOf("achievement_mc"), 11);
    EXPECT_TRUE(player.sees("PopUp_NewAchievementUnlocked/VoskStarsEffect"));
    // 0.55 + 2.9 = 3.45 seconds after its start the banner must still be at rest, and at 4.05 it
    // must be gone. Were the first banner's time still running, it would leave earlier.
    player.wait(2.9);
    EXPECT_FALSE(player.get("PopUp_NewAchievementUnlocked").isTweening()) << "it stays until 3.5 s";
    player.wait(0.6);
    EXPECT_FALSE(player.sees("PopUp_NewAchievementUnlocked"));
}

} // namespace
} // namespace play
