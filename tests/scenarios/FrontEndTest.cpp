/*
 * Plays the splash screen, the main menu and its windows as a user would, by taps, Back and waits,
 * and compares what can be seen, heard and found in the saved record. Tests on Splash start at the
 * first frame, while those on FrontEnd start at a quiet menu. The expected positions and volumes
 * are worked out from the stage of 800 by 480 and from how far a slide or slider has come. Reading
 * the list of sounds also empties it, so the place of such a call decides which sounds an
 * expectation covers.
 */
#include "Scenario.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Splash = Scenario;

// The splash lasts 3.5 seconds, so the wait ends at the menu. The sounds read after it are
// dropped, or the menu's music would turn up in the first expectation of a test.
class FrontEnd : public Scenario {
protected:
    FrontEnd()
    {
        player.wait(3.5);
        player.sounds();
    }

    /// How far along its slider the knob of the open settings stands, from 0 to 1.
    double knob(const std::string& slider) const { return (player.get(slider + "/adjuster_mc").x() - 15.4) / 236.35; }

    // The inverse of knob(), in stage coordinates: the knob's centre runs from x = 325.4 at 0 to
    // 561.75 at 1, so 0.5 gives 443.575. The height is read from the knob itself, so the settings
    // window must be open.
    Point pointOnSlider(const std::string& slider, double value) const
    {
        return {325.4 + value * 236.35, player.get(slider + "/adjuster_mc").stageBounds().centre().y};
    }

    // The window must be at rest before the sliders are tapped, as their points are taken from
    // where the knobs lie at that moment.
    void setVolumes(double music, double effects, double voice)
    {
        player.press("settings_btn");
        player.tapAt(pointOnSlider("barBGM_mc", music));
        player.tapAt(pointOnSlider("barSFX_mc", effects));
        player.tapAt(pointOnSlider("barVoice_mc", voice));
        player.tap("quitBtn_btn");
    }
};

constexpr double closely = 1e-6;

TEST_F(Splash, FadesInHoldsAndFadesOutWhateverThePlayerDoes)
{
    double now = 0;
    // Moments since the start, with the opacity due at each: it rises evenly over 1.5 seconds,
    // holds until 3 and falls over half a second, so at 3.49 there is 0.01 / 0.5 = 0.02 left.
    for (const auto& [time, alpha] : {std::pair(0.0, 0.0), {0.75, 0.5}, {1.5, 1}, {3, 1}, {3.25, 0.5}, {3.49, 0.02}}) {
        // Turns moments into steps, as exchange returns the previous moment while storing the new
        // one: 1.5 after 0.75 waits 0.75.
        player.wait(time - std::exchange(now, time));
        player.tapAt({400, 240});
        player.back();
        player.requestExit();
        EXPECT_NEAR(player.get("DeveloperSplashScreen").alpha(), alpha, closely) << time;
    }
    EXPECT_FALSE(player.sees("MainMenu"));
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.wait(0.01);
    EXPECT_FALSE(player.sees("DeveloperSplashScreen"));
    EXPECT_TRUE(player.canTap("MainMenu/play_btn"));
    EXPECT_THAT(player.sounds(), ElementsAre("BGM_MainMenu"));
    EXPECT_EQ(player.ears.musicVolume, 0.8);
}

TEST_F(Splash, StandsStillInTheBackground)
{
    // Together with the 2.75 seconds further down this makes the splash's full 3.5, so the ten
    // spent in the background must not count.
    player.wait(0.75);
    player.deactivate();
    player.wait(10);
    player.activate();
    EXPECT_NEAR(player.get("DeveloperSplashScreen").alpha(), 0.5, closely);
    player.wait(2.75);
    EXPECT_TRUE(player.sees("MainMenu"));
}

TEST_F(FrontEnd, EachButtonOpensItsWindowAndOnlySomeClick)
{
    struct Row {
        std::string button, window, closer;
        // How many clicks to expect; the vector built from the count holds that many copies of the
        // sound, and 0 stands for silence.
        std::size_t clicksOnOpening, clicksOnClosing;
    };
    for (const Row& row : {Row{"play_btn", "PopUp_ChoosePlayMode", "cancel_btn", 1, 1},
                           {"highScore_btn", "Leaderboard", "close_btn", 1, 0},
                           {"settings_btn", "PopUp_Settings", "quitBtn_btn", 1, 0},
                           {"credit_btn", "PopUp_Credit", "ok_btn", 1, 0},
                           {"quit_btn", "PopUp_QuitConfirmation", "no_btn", 0, 0}}) {
        SCOPED_TRACE(row.button);
        // The second round shows that a window closed once opens, sounds and closes in the same
        // way again.
        for (int opening = 0; opening < 2; ++opening) {
            player.press(row.button);
            EXPECT_EQ(player.sounds(), std::vector<std::string>(row.clicksOnOpening, "SFX_Drip"));
            EXPECT_FALSE(player.canTap("moreGames_btn"));
            player.press(row.window + "/" + row.closer);
            EXPECT_EQ(player.sounds(), std::vector<std::string>(row.clicksOnClosing, "SFX_Drip"));
            EXPECT_FALSE(player.sees(row.window));
        }
    }
    EXPECT_FALSE(player.hasExited());
}

TEST_F(FrontEnd, MoreGamesOpensTheSponsorsPage)
{
    player.tap("moreGames_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip"));
    EXPECT_THAT(player.pagesOpened, ElementsAre(StartsWith("http")));
}

TEST_F(FrontEnd, WindowsSlideFromTheirSidesAtTheirPace)
{
    // At 40 % of its time the circular curve has come 80 % of the way; at 15 % the elastic one is furthest beyond.
    const double overshoot = std::exp2(-1.5);

    player.tap("settings_btn");
    player.wait(0.2);
    // Four fifths of the way up from 480 leaves 96; 0.2 seconds are 40 % of a slide of 0.5.
    EXPECT_NEAR(player.get("PopUp_Settings").y(), 96, closely);
    player.tap("quitBtn_btn");
    EXPECT_FALSE(player.sees("PopUp_Settings"));

    player.tap("credit_btn");
    player.wait(0.06);
    // The peak comes at 15 % of 0.4 seconds. An overshoot to positive x means that the window came
    // from the left, and it later leaves to the right, at 640 after 0.1 of 0.25 seconds.
    EXPECT_NEAR(player.get("PopUp_Credit").x(), 800 * overshoot, closely);
    player.wait(0.34);
    player.tap("PopUp_Credit/ok_btn");
    player.wait(0.1);
    EXPECT_NEAR(player.get("PopUp_Credit").x(), 640, closely);
    player.wait(0.15);

    player.tap("quit_btn");
    player.wait(0.15);
    EXPECT_NEAR(player.get("PopUp_QuitConfirmation").y(), -480 * overshoot, closely);
    player.wait(0.85);
    player.tap("no_btn");
    player.wait(0.2);
    // Here 0.2 seconds are only 20 % of a slide of one second, where the circular curve has come
    // 60 % of the way: -480 * 0.6 = -288.
    EXPECT_NEAR(player.get("PopUp_QuitConfirmation").y(), -288, closely);
}

TEST_F(FrontEnd, QuitQuestionReopenedOnItsWayOutStaysAndYesEndsTheGame)
{
    player.press("quit_btn");
    player.tap("no_btn");
    // Half of the second that the window takes to leave, so Back meets it on its way out. The two
    // seconds after that outlast the old slide, whose end must not take the reopened window away.
    player.wait(0.5);
    player.back();
    player.wait(2);
    // The index asks for a second window of the same name: Back must bring back the one that was
    // leaving, not add another.
    EXPECT_FALSE(player.sees("PopUp_QuitConfirmation[1]"));
    EXPECT_FALSE(player.hasExited());

    player.tap("no_btn");
    player.wait(0.1);
    player.tap("yes_btn");
    EXPECT_TRUE(player.hasExited());
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(FrontEnd, BackAsksToQuitInFrontOfAnyWindowOfTheMenu)
{
    for (const auto& [button, closer] :
         {std::pair("play_btn", "cancel_btn"), {"settings_btn", "quitBtn_btn"}, {"credit_btn", "ok_btn"}}) {
        SCOPED_TRACE(button);
        player.press(button);
        player.back();
        player.wait(1);
        player.press("PopUp_QuitConfirmation/no_btn");
        // Closing the first window by its own button proves that it stayed open beneath the
        // question and works again after No.
        player.press(closer);
    }
}

TEST_F(FrontEnd, BackAndTheRequestToExitOverHighScoresOnlyCloseThem)
{
    for (const auto ask : {&Player::back, &Player::requestExit}) {
        player.press("highScore_btn");
        // Drops the click of the opening, so that the silence expected below speaks of the closing
        // alone.
        player.sounds();
        std::invoke(ask, player);
        player.wait(1);
        EXPECT_FALSE(player.sees("Leaderboard"));
        EXPECT_FALSE(player.sees("PopUp_QuitConfirmation"));
        EXPECT_THAT(player.sounds(), IsEmpty());
        EXPECT_TRUE(player.canTap("play_btn"));
    }
    // With the scores gone, Back must ask to quit again.
    player.back();
    player.wait(1);
    EXPECT_TRUE(player.canTap("PopUp_QuitConfirmation/yes_btn"));
}

TEST_F(FrontEnd, BackAndTheRequestToExitLeadFromTheMapToTheMenuAndNowhereElse)
{
    for (const auto ask : {&Player::back, &Player::requestExit}) {
        continueFrom(SavedGame::lateGame());
        for (const auto place :
             {Shopkeeper::market, Shopkeeper::office, Shopkeeper::townHall, Shopkeeper::bank, Shopkeeper::hallOfFame}) {
            player.goTo(place);
            std::invoke(ask, player);
            ASSERT_FALSE(player.sees("MainMenu")) << place;
            // Relies on the order of the enumeration: from office onwards the places listed here
            // are buildings, which must be left before the next trip, while the market is not.
            if (place >= Shopkeeper::office)
                player.leaveBuilding();
        }
        std::invoke(ask, player);
        EXPECT_FALSE(player.sees("TownMap"));
        EXPECT_TRUE(player.canTap("play_btn"));
        EXPECT_EQ(player.ears.music, "BGM_MainMenu");

        std::invoke(ask, player);
        player.wait(1);
        EXPECT_TRUE(player.canTap("PopUp_QuitConfirmation/yes_btn"));
        EXPECT_FALSE(player.hasExited());
    }
}

TEST_F(FrontEnd, BackFromTheOfficeBehindAFloorTakesTheBannerAwayAndKeepsTheOffice)
{
    continueFrom(SavedGame::lateGame());
    player.goTo(Shopkeeper::hill);
    player.press("office_btn");
    const runtime::Rect banner = player.get("Banner").stageBounds();
    // The banner fills the lower right corner, as 480 + 320 = 800 and 430 + 50 = 480. The extra
    // parentheses keep the macro from splitting its arguments at the commas within the braces.
    EXPECT_EQ((std::array{banner.x, banner.y, banner.width, banner.height}), (std::array{480.0, 430.0, 320.0, 50.0}));

    player.back();
    EXPECT_FALSE(player.sees("Banner"));
    player.continueGame();
    EXPECT_TRUE(player.sees("PVKCompanyOffice"));
}

TEST_F(FrontEnd, WithoutASaveContinueIsDeadAndANewGameAsksNothing)
{
    player.tap("play_btn");
    EXPECT_FALSE(player.canTap("continue_btn"));
    player.tap("continueUnclickable_btn");
    // The one click belongs to play_btn; the tap on the dead button adds none.
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip"));

    player.press("newGame_btn");
    EXPECT_FALSE(player.sees("MainMenu"));
    EXPECT_TRUE(player.sees("TownMap"));
    EXPECT_TRUE(player.sees("PopUp_Tutorial"));
    EXPECT_THAT(player.sounds(), ElementsAre("SFX_Drip", "BGM_WorldMap"));
}

TEST_F(FrontEnd, NewGameErasesASaveOnlyAfterYes)
{
    const std::string record = SavedGame::lateGame().savedString();
    stores.set(saveStore, saveKey, record);
    // An entry in another store, which must outlive the erasing of the save.
    stores.set("qrvt_temp", "qrvt", "finished");
    player.tap("play_btn");
    player.tap("newGame_btn");
    player.wait(0.2);
    // The two parts slide together: after 0.2 of 0.5 seconds the first has gone 80 % of 800 to the
    // left, and the second, coming from 800, has 160 left to go.
    EXPECT_NEAR(player.get("popup_choosePlayMode_part1_mc").x(), -640, closely);
    EXPECT_NEAR(player.get("popup_choosePlayMode_part2_mc").x(), 160, closely);
    player.wait(0.3);
    player.press("no_btn");
    EXPECT_TRUE(player.canTap("continue_btn"));
    EXPECT_EQ(stores.savedString(), record);

    player.press("newGame_btn");
    player.press("yes_btn");
    EXPECT_TRUE(player.sees("PopUp_Tutorial"));
    EXPECT_EQ(stores.savedString(), "");
    EXPECT_EQ(stores.get("qrvt_temp", "qrvt"), "finished");
}

TEST_F(FrontEnd, SprintStartsRichOnDayOneAndLeavesTheSaveAlone)
{
    const std::string record = SavedGame::lateGame().savedString();
    stores.set(saveStore, saveKey, record);
    player.startSprint();
    EXPECT_EQ(player.ears.music, "BGM_WorldMap");
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(player.money(), 30000);
    EXPECT_EQ(player.number("day_txt"), 1);
    EXPECT_EQ(stores.savedString(), record);
}

TEST_F(FrontEnd, SliderFollowsADragAnywhereUntilTheRelease)
{
    player.press("settings_btn");
    player.sounds();
    EXPECT_NEAR(knob("barBGM_mc"), 0.8, closely);

    player.stage().pointerDown(pointOnSlider("barBGM_mc", 0.25));
    EXPECT_NEAR(player.ears.musicVolume, 0.25, closely);
    EXPECT_TRUE(player.stage().showsHandCursor());
    // Points far off, and those that a window of no size would give, which leave the knob where it was.
    constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double endless = std::numeric_limits<double>::infinity();
    // The order matters: the last two points must leave the 0.5 set just before them. Finite
    // points are clamped to the slider's ends, so 790, which works out at about 1.97, gives 1, and
    // even 1e300 does, while infinity is ignored.
    for (const auto& [x, volume] : {std::pair(-50.0, 0.0),
                                    {325.4, 0},
                                    {790, 1},
                                    {1e300, 1},
                                    {561.75, 1},
                                    {-1e300, 0},
                                    {443.575, 0.5},
                                    {noNumber, 0.5},
                                    {endless, 0.5}}) {
        // At y = 10 the pointer is off the slider, so the hand cursor goes, yet the drag still
        // follows x.
        player.stage().pointerMove({x, 10});
        EXPECT_FALSE(player.stage().showsHandCursor());
        EXPECT_NEAR(player.ears.musicVolume, volume, closely) << x;
        EXPECT_NEAR(knob("barBGM_mc"), volume, closely) << x;
    }
    player.stage().pointerUp({443.575, 10});
    player.stage().pointerMove(pointOnSlider("barBGM_mc", 1));
    EXPECT_NEAR(player.ears.musicVolume, 0.5, closely);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(FrontEnd, VolumesReachTheirOwnSoundsAndTravelWithTheSave)
{
    // Three different values, so that a slider wired to the wrong sound or saved in the wrong
    // place would show.
    setVolumes(0.3, 0.5, 0.7);
    player.startNewGame();
    EXPECT_NEAR(player.ears.musicVolume, 0.3, closely);
    EXPECT_NEAR(player.ears.lastEffectVolume, 0.5, closely);
    player.goTo(Shopkeeper::hill);

    player.restart();
    player.wait(3.5);
    // Before the save is continued the menu plays at the default, as the volumes belong to the
    // save.
    EXPECT_EQ(player.ears.musicVolume, 0.8);
    player.continueGame();
    player.goTo(Shopkeeper::hill);
    player.press("GamePlayEnviroPanel/menu_btn");
    EXPECT_NEAR(player.ears.musicVolume, 0.3, closely);
    EXPECT_NEAR(knob("barBGM_mc"), 0.3, closely);
    EXPECT_NEAR(knob("barSFX_mc"), 0.5, closely);
    EXPECT_NEAR(knob("barVoice_mc"), 0.7, closely);
}

TEST_F(FrontEnd, RepeatedNoticesOfTheBackgroundChangeNothing)
{
    player.activate();
    EXPECT_EQ(player.ears.musicVolume, 0.8);
    player.deactivate();
    // If the second notice took the muted 0 for the volume to restore, the return would stay
    // silent.
    player.deactivate();
    EXPECT_EQ(player.ears.musicVolume, 0);
    player.activate();
    EXPECT_EQ(player.ears.musicVolume, 0.8);

    setVolumes(0.3, 0.5, 0.7);
    // No absence came before this notice, so it must not bring back the volume remembered from the
    // earlier one.
    player.activate();
    // The click of this button gives lastEffectVolume a fresh sound to report.
    player.tap("play_btn");
    EXPECT_NEAR(player.ears.musicVolume, 0.3, closely);
    EXPECT_NEAR(player.ears.lastEffectVolume, 0.5, closely);
}

TEST_F(FrontEnd, DayThatClosesInTheBackgroundIsSilentButSavesThePlayersVolumes)
{
    SavedGame game;
    game.stands.emplace_back();
    game.volumes = {"0.25", "0.5", "0.75"};
    continueFrom(game);
    player.goTo(Shopkeeper::hill);
    player.openShop();
    player.deactivate();
    player.wait(31);
    EXPECT_EQ(player.ears.lastEffectVolume, 0);

    const auto slots = SavedGame::slotsOf(stores.savedString());
    // The pointers mark a half-open range, slots 19 to 21, and at() also demands that slot 22
    // exists. Zeros here would mean that the silence of the background had been saved in place of
    // the player's volumes.
    EXPECT_THAT(std::vector(&slots.at(19), &slots.at(22)), ElementsAre("0.25", "0.5", "0.75"));
    player.activate();
    player.wait(1);
    EXPECT_TRUE(player.sees("PopUp_TodayReport"));
}

} // namespace
} // namespace play
