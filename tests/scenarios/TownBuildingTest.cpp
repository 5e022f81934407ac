/*
 * Follows a visitor through four town buildings and checks place, facing, windows, sounds and
 * timing on the way in and out. The buildings table feeds the Visit fixture, whose SetUp enters
 * one building, so that a Visit test starts with the visitor still at the door. From there the
 * waits add up, and changing one shifts the checks after it. The Town tests use no table and cover
 * rules of single buildings, such as where the office leads back to.
 */
#include "Scenario.h"
#include "game/Types.h"

namespace play {
namespace {

using game::numbered;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view visitor = "ZBIsoWorldTesselarExplorer";

// One row of the tests. walk is the time in seconds from door to desk, and the way back is
// expected to take as long. doorDelay is the time between the tap on the exit and the first
// movement of the door.
struct Building {
    std::string scene;
    Shopkeeper::Place place;
    Point door;
    Point desk;
    double walk;
    // A frame number of the figure's outer clip. In each row facingOut lies four frames away from
    // it, which is the half turn.
    int facingIn;
    int facingOut;
    double doorDelay;
    std::string control;
    std::string popup;
    bool opensOnArrival;
};

// The columns depend on each other, because the figure covers about 120 units a second in each
// row. For the bank that is 234.1 units in 1.95 s, so a moved desk needs a new time too.
const std::array<Building, 4> buildings{{
    {"PVKBank",
     Shopkeeper::bank,
     {639.95, 382.6},
     {431.4, 276.2},
     1.95,
     8,
     4,
     1, //
     "bankOfficer_btn",
     "PopUp_BankService",
     true},
    {"PVKCompanyOffice",
     Shopkeeper::office,
     {122.4, 449.2},
     {187.4, 417.8},
     0.6,
     2,
     6,
     0, //
     "assistantOnOffice3_btn",
     "PopUp_AssistantUpgrade",
     false},
    {"PVKGovernmentOffice",
     Shopkeeper::townHall,
     {608.35, 372.35},
     {360.95, 247.7},
     2.31,
     8,
     4,
     0, //
     "customerService_btn",
     "PopUp_GovernmentOfficeService",
     true},
    {"PVKHallOfFame",
     Shopkeeper::hallOfFame,
     {101.4, 426.2},
     {224.9, 369.15},
     1.13,
     2,
     6,
     0, //
     "achievement7_mc",
     "PopUp_AchievementInfo",
     false},
}};

class Visit : public Scenario, public testing::WithParamInterface<Building> {
protected:
    // The values are compared with the frame of the inner explorer_mc, so standing has to stay 2.
    enum Gait { walking = 1, standing };

    void SetUp() override
    {
        continueFrom(SavedGame::quietTown(4000));
        player.tap(numbered("enviro", building.place, "_btn"));
    }

    void expectVisitor(Point place, int facing, Gait gait) const
    {
        const auto& figure = dynamic_cast<const runtime::Clip&>(player.get(visitor));
        EXPECT_NEAR(figure.x(), place.x, 0.5);
        EXPECT_NEAR(figure.y(), place.y, 0.5);
        EXPECT_EQ(figure.child("explorer_mc").currentFrame(), facing);
        EXPECT_EQ(figure.child("explorer_mc").child("explorer_mc").currentFrame(), gait);
    }

    /// The walk times are known to a hundredth of a second.
    void expectTownMapAfter(double seconds)
    {
        player.wait(seconds - 0.01);
        EXPECT_TRUE(player.sees(building.scene));
        player.wait(0.02);
        EXPECT_FALSE(player.sees(building.scene));
        EXPECT_TRUE(player.sees("TownMap"));
    }

    const Building& building = GetParam();
};

TEST_P(Visit, VisitorWalksToTheDeskAndBackOutToTheMap)
{
    expectVisitor(building.door, building.facingIn, walking);
    EXPECT_FALSE(player.sees("doorOpen_mc"));
    EXPECT_EQ(player.sees("Banner"), building.place == Shopkeeper::office);
    player.wait(building.walk + 0.01);
    expectVisitor(building.desk, building.facingIn, standing);
    player.wait(0.5);
    ASSERT_EQ(player.sees(building.popup), building.opensOnArrival);
    if (building.opensOnArrival)
        player.press("close_btn");

    // Drops the sounds heard so far, so that the next call returns only those of the exit tap.
    player.sounds();
    player.tap("exitDoor_btn");
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_FALSE(player.sees("exitDoor_btn"));
    expectVisitor(building.desk, building.facingOut, walking);
    player.wait(building.doorDelay);
    EXPECT_EQ(player.get("doorOpen_mc").currentFrame(), 1);
    player.wait(0.25);
    EXPECT_GT(player.get("doorOpen_mc").currentFrame(), 1);
    // What is left of the way back: for the bank 1.95 - 1 - 0.25 = 0.7 s.
    expectTownMapAfter(building.walk - building.doorDelay - 0.25);
}

TEST_P(Visit, EarlyExitTurnsTheVisitorRoundAndClosesTheDesks)
{
    const double walked = building.walk * 0.9;
    player.wait(walked);
    player.tap("exitDoor_btn");
    player.sounds();
    player.tap(building.control);
    // The way back takes as long as the part already walked, not as the full walk. For the bank
    // that is 1.755 s, passed in two halves of 0.8775 s.
    player.wait(walked / 2);
    EXPECT_FALSE(player.sees(building.popup));
    EXPECT_THAT(player.sounds(), IsEmpty());
    expectTownMapAfter(walked / 2);
}

TEST_P(Visit, DeskAnswersDuringTheWalkInAndAgainAfterClosing)
{
    player.tap(building.control);
    player.wait(0.5);
    EXPECT_TRUE(player.sees(building.popup));
    // Together with the half second before, this outlasts the longest walk of 2.31 s. The visitor
    // arrives while the window is open, and that must not bring it up again after closing.
    player.wait(3);
    player.tap("close_btn");
    player.wait(0.3);
    EXPECT_FALSE(player.sees(building.popup));

    player.press(building.control);
    EXPECT_TRUE(player.canTap(building.popup + "/close_btn"));
    EXPECT_FALSE(player.sees(building.popup + "[1]"));
}

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique, so scene has to meet both.
INSTANTIATE_TEST_SUITE_P(Town, Visit, testing::ValuesIn(buildings), [](const auto& row) { return row.param.scene; });

using Town = Scenario;

TEST_F(Town, OfficeLeadsBackToTheFloorFromWhichItWasEntered)
{
    continueFrom(SavedGame::quietTown(4000));
    player.goTo(Shopkeeper::school);
    player.press("office_btn");
    player.back();
    EXPECT_TRUE(player.sees("MainMenu"));
    EXPECT_FALSE(player.sees("Banner"));

    player.continueGame();
    player.leaveBuilding();
    EXPECT_FALSE(player.sees("TownMap"));
    EXPECT_EQ(player.text("enviroName_txt"), "School");
}

TEST_F(Town, OfficeBannerMakesWayForADepartmentAndStaysBehind)
{
    continueFrom(SavedGame::quietTown(4000));
    player.goTo(Shopkeeper::office);
    EXPECT_EQ(player.get("Banner").x(), 800 - 320);
    EXPECT_EQ(player.get("Banner").y(), 480 - 50);
    player.openDepartment(1);
    EXPECT_FALSE(player.sees("Banner"));
    player.tap("close_btn");
    EXPECT_TRUE(player.sees("Banner"));
    player.tap("exitDoor_btn");
    EXPECT_FALSE(player.sees("Banner"));
}

TEST_F(Town, OnlyATalkWithTheReceptionistCountsForTheQuest)
{
    continueFrom(SavedGame::quietTown(4000));
    player.press(numbered("enviro", Shopkeeper::townHall, "_btn"));
    player.leaveBuilding();
    player.goTo(Shopkeeper::townHall);
    EXPECT_THAT(saved(Slot::delayedQuests), Not(HasSubstr("3_3")));

    EXPECT_EQ(player.text("categoryName_txt"), "Goverment Office CS");
    EXPECT_EQ(player.get("head_mc").currentFrame(), 7);
    player.leaveBuilding();
    player.goTo(Shopkeeper::hill);
    EXPECT_THAT(saved(Slot::delayedQuests), HasSubstr("3_3"));
}

TEST_F(Town, HallOfFameShowsWhatIsEarnedAndExplainsAnyPlaque)
{
    constexpr int locked = 41;
    const auto plaque = [this](int id) { return player.get(numbered("achievement", id, "_mc")).currentFrame(); };
    SavedGame game = SavedGame::quietTown(4000);
    // The array counts from 0 and the plaques from 1, so these are plaques 5 and 20.
    game.achievements[4] = game.achievements[19] = 0;
    continueFrom(game);
    player.goTo(Shopkeeper::hallOfFame);
    for (int id = 1; id <= 20; ++id) {
        EXPECT_EQ(plaque(id), id == 5 || id == 20 ? locked : id);
        EXPECT_TRUE(player.canTap(numbered("achievement", id, "_mc")));
    }

    player.sounds();
    player.press("achievement2_mc");
    // A chosen plaque that is earned shows its number plus 20, a locked one 42 instead of 41. The
    // window's picture is 2 for the earned plaque 2, but 20 + 20 = 40 for the locked plaque 20.
    EXPECT_EQ(plaque(2), 22);
    EXPECT_EQ(player.text("PopUp_AchievementInfo/name_txt"), "Stand Rookie");
    EXPECT_EQ(player.text("info_txt"), "Having 3 stands");
    EXPECT_EQ(player.get("PopUp_AchievementInfo/picture_mc").currentFrame(), 2) << "the plaque's own picture";
    EXPECT_EQ(player.get("PopUp_AchievementInfo/mark_mc").currentFrame(), 1) << "earned";

    player.tap("achievement20_mc");
    EXPECT_FALSE(player.sees("info_txt")) << "it rises again from below";
    player.wait(0.3);
    EXPECT_EQ(player.text("info_txt"), "Have total profit 100,000 gold");
    EXPECT_EQ(player.text("PopUp_AchievementInfo/name_txt"), "The King!");
    EXPECT_EQ(player.get("PopUp_AchievementInfo/picture_mc").currentFrame(), 40) << "its picture, locked";
    EXPECT_EQ(player.get("PopUp_AchievementInfo/mark_mc").currentFrame(), 2) << "still to earn";
    player.press("close_btn");
    EXPECT_EQ(plaque(2), 2);
    // Closing the window resets an earned plaque, but a locked one keeps its chosen frame until
    // the hall is entered anew.
    EXPECT_EQ(plaque(20), locked + 1);
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.leaveBuilding();
    player.goTo(Shopkeeper::hallOfFame);
    EXPECT_EQ(plaque(20), locked);
}

} // namespace
} // namespace play
