/*
 * Takes a new game through the 24 tutorial pages and checks what happens when the player runs
 * ahead, skips or leaves. The fixture's constructor starts the game, followPage does what the
 * current page asks, and followUntil repeats that up to a wanted page, from where a test leaves
 * the path. The next page may take a moment to come, so each step ends with a pause.
 */
#include "Scenario.h"
#include "game/Types.h"

namespace play {
namespace {

using game::numbered;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public Scenario {
protected:
    Tutorial()
    {
        player.openPlayModes();
        player.tap("newGame_btn");
    }

    int page() const { return player.frameOf("PopUp_Tutorial"); }

    /// Does what the page says and no more, and leaves a moment for the next to come.
    void followPage()
    {
        // Taken before the confirmation, so it names the button of the page that was up on entry.
        const std::string next = numbered("next", page(), "_btn");
        if (player.sees("PopUp_MoneyTransactionConfirmation"))
            player.confirm();
        // Where a page has a target, the spot it marks is tapped; the next button serves the pages
        // without one.
        if (const DisplayObject* target = player.find("PopUp_Tutorial/target_mc"))
            player.tapAt(target->position());
        else if (player.sees(next))
            player.tap(next);
        player.wait(0.8);
    }

    void followUntil(int wanted)
    {
        // One try for each of the 24 pages, so a page that does not come fails the test instead of
        // looping for ever. The ASSERT leaves only this function; the calling test goes on.
        for (int tries = 0; tries < 24 && page() != wanted; ++tries)
            followPage();
        ASSERT_EQ(page(), wanted);
    }
};

TEST_F(Tutorial, LeadsPageByPageToAStandAndTheQuestBook)
{
    player.wait(0.5);
    for (int expected = 1; expected <= 24; ++expected) {
        SCOPED_TRACE(expected);
        ASSERT_EQ(page(), expected);
        EXPECT_FALSE(player.sees("PopUp_QuestManager"));
        EXPECT_EQ(player.sees(numbered("skipTutorial", expected, "_btn")),
                  expected != 1 && expected != 6 && expected != 24);
        player.sounds();
        followPage();
        EXPECT_EQ(std::ranges::count(player.sounds(), "SFX_Drip") > 0, expected != 1);
    }
    EXPECT_FALSE(player.sees("PopUp_Tutorial"));
    EXPECT_TRUE(player.canTap("PopUp_QuestManager/ok_btn"));
    EXPECT_THAT(player.questsCompleted(), ElementsAre("Buy your first stand."));
    EXPECT_EQ(player.money(), 2500);
}

TEST_F(Tutorial, PageWaitsForItsOwnActionAndForgetsOneMadeTooEarly)
{
    followUntil(4);
    player.goTo(Shopkeeper::hill);
    followPage();
    player.goTo(Shopkeeper::school);
    EXPECT_EQ(page(), 5);

    player.goTo(Shopkeeper::hill);
    followUntil(10);
    player.buyStand(1);
    player.openStand(1);
    // Stand 1 does not turn page 10. In the tests below it is stand 2 that takes the tutorial on
    // to page 12.
    EXPECT_EQ(page(), 10);
}

TEST_F(Tutorial, GoesOnToTheStandWhenItIsBoughtFromAWindowOpenedEarly)
{
    followUntil(9);
    player.press("attacherStan2_mc");
    player.tap("next9_btn");
    ASSERT_EQ(page(), 10) << "the window is open, but nothing is built yet";
    player.press("PopUp_ChooseAttachStand/ok_btn");
    player.confirm();
    EXPECT_EQ(page(), 12);
    followUntil(24);
}

TEST_F(Tutorial, DoesNotAskForAStandThatIsAlreadyThere)
{
    followUntil(2);
    player.goTo(Shopkeeper::hill);
    player.buyStand(2);
    followUntil(5);
    player.goTo(Shopkeeper::hill);
    followUntil(9);
    followPage();
    // From page 9 straight to 12, as stand 2 was already bought on page 2.
    EXPECT_EQ(page(), 12);
    followUntil(24);
}

TEST_F(Tutorial, SkippedOnTheMapLeavesTheQuestBookForTheFirstFloorAndOnlyThat)
{
    followUntil(2);
    player.sounds();
    player.press("skipTutorial2_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip"));
    EXPECT_FALSE(player.sees("PopUp_Tutorial"));
    EXPECT_FALSE(player.sees("PopUp_QuestManager"));

    player.press("enviro2_btn");
    player.press("PopUp_QuestManager/ok_btn");
    // The first floor entered has used up the quest book: neither the next floor nor a restart
    // brings it back.
    player.press("nextEnviro_btn");
    EXPECT_FALSE(player.sees("PopUp_QuestManager"));

    restartAndContinue();
    player.press("enviro1_btn");
    EXPECT_FALSE(player.sees("PopUp_QuestManager"));
    EXPECT_FALSE(player.sees("PopUp_Tutorial"));
}

TEST_F(Tutorial, LastPageLeavesTheStandWindowForTheStreet)
{
    followUntil(24);
    ASSERT_TRUE(player.canTap("PopUp_StandManagement/close_btn"));
    EXPECT_TRUE(player.sees("Stand/choosenArrow_mc"));
    player.tap("next24_btn");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("PopUp_StandManagement"));
    EXPECT_FALSE(player.sees("Stand/choosenArrow_mc"));

    player.press("PopUp_QuestManager/ok_btn");
    player.openShop();
    player.wait(5);
    EXPECT_TRUE(player.canTap("speedUpGame_mc"));
    EXPECT_FALSE(player.sees("PopUp_StandManagement")) << "the day is watched on the street";
    EXPECT_TRUE(player.canTap("Stand")) << "and the window is a tap away";
}

TEST_F(Tutorial, TimersOfARemovedTutorialDoNothing)
{
    followUntil(5);
    player.tap("enviro1_btn");
    // Shorter than the 0.8 s that followPage allows for the next page, so the tutorial is removed
    // while that page may still be due.
    player.wait(0.5);
    player.goToMainMenu();
    player.openPlayModes();
    player.tap("sprintMode_btn");
    player.sounds();
    player.wait(2);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_FALSE(player.sees("PopUp_Tutorial"));
}

using SprintExplanation = Scenario;

TEST_F(SprintExplanation, CanBeClosedAfterASecondAndClosesSilently)
{
    player.openPlayModes();
    player.tap("sprintMode_btn");
    // The two waits place the appearance of the button between 0.95 and 1.05 s.
    player.wait(0.95);
    EXPECT_FALSE(player.sees("PopUp_TutorialForSprintMode/ok_btn"));
    player.wait(0.1);
    player.sounds();
    player.tap("PopUp_TutorialForSprintMode/ok_btn");
    EXPECT_FALSE(player.sees("PopUp_TutorialForSprintMode"));
    EXPECT_THAT(player.sounds(), IsEmpty());
}

} // namespace
} // namespace play
