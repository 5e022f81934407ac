/*
 * Checks that a game started later in the same run shows nothing of the game before it. The tests
 * leave one game at an awkward moment, go back, start another through the same player and look for
 * traces: in the whole view, in popups that were left unanswered and in the quests written to the
 * save. The main test takes its expected views from the application itself, by starting the second
 * game straight after a restart, so no picture of a correct start is spelled out here.
 */
#include "Scenario.h"

namespace play {
namespace {

/// One game after another in the same run of the application.
class NextGame : public Scenario {
protected:
    /// Everything in view, with its frame and its text.
    std::vector<std::string> view() const
    {
        std::vector<std::string> things;
        for (const DisplayObject* object : Player::shownWithin(player.stage())) {
            const std::string& type = Player::classOf(*object);
            // Pictures are left out altogether, and a Flipbook is listed without its frame, so two
            // views that catch it at different frames still compare equal.
            if (type != "Picture")
                things.push_back(type + ' ' + std::string(object->name()) + ' ' + Player::textOf(*object) +
                                 (type == "Flipbook" ? "" : std::to_string(object->currentFrame())));
        }
        return things;
    }

    /// The town map, the School, and the clock and the money just after opening.
    std::vector<std::vector<std::string>> firstViews()
    {
        // The order matters, as going to the School and opening the shop both change what is in
        // view.
        std::vector<std::vector<std::string>> views{view()};
        player.goTo(Shopkeeper::school);
        player.wait(1);
        views.push_back(view());
        player.openShop();
        views.push_back({player.text("time_txt"), player.text("userMoney_txt")});
        return views;
    }

    void playIntoTheEveningAndLeaveTheReportOpen()
    {
        player.goTo(Shopkeeper::school);
        player.buyStand(1);
        player.openShop();
        player.tap("speedUpGame_mc");
        player.tap("worldmap_btn");
        player.wait(16);
    }

    void stopAtTheOfficeCounter()
    {
        player.goTo(Shopkeeper::school);
        player.tap("office_btn");
        player.wait(3);
    }

    void stopAtTheFirstUpdatesNotice()
    {
        player.goTo(Shopkeeper::school);
        // Plays on from whatever day the game begins with. That must not be later than day 7,
        // because the loop waits for exactly this text.
        while (player.text("day_txt") != "DAY 7")
            player.playDay();
        player.openShop();
        player.tap("worldmap_btn");
        player.wait(50);
        ASSERT_TRUE(player.sees("PopUp_UpdatesAndNotifications"));
    }
};

// Three kinds of successor, each after three ways of leaving the game before, make nine
// comparisons. The expected views are recorded once for each successor.
TEST_F(NextGame, BeginsAsIfItWereTheFirstOfTheRun)
{
    using Start = void (Shopkeeper::*)();
    struct Succession {
        std::string name;
        // Pointers to members let one loop start either kind of game on the same player.
        Start first;
        Start next;
    };
    const std::map<std::string, std::function<void()>> waysToStop{
        {"evening", [this] { playIntoTheEveningAndLeaveTheReportOpen(); }},
        {"office", [this] { stopAtTheOfficeCounter(); }},
        {"notice", [this] { stopAtTheFirstUpdatesNotice(); }}};
    const auto restart = [this] {
        // The save is written afresh each time, since a game played in between could have changed
        // it.
        stores.set(saveStore, saveKey, SavedGame{.money = 5000, .day = 6}.savedString());
        player.restart();
    };

    for (const Succession& games : {Succession{"new game", &Shopkeeper::startSprint, &Shopkeeper::startNewGame},
                                    Succession{"sprint", &Shopkeeper::continueGame, &Shopkeeper::startSprint},
                                    Succession{"continue", &Shopkeeper::startSprint, &Shopkeeper::continueGame}}) {
        restart();
        std::invoke(games.next, player);
        const auto untouched = firstViews();

        for (const auto& [way, stop] : waysToStop) {
            SCOPED_TRACE(games.name + " after " + way);
            restart();
            std::invoke(games.first, player);
            stop();
            // There is no restart between the two games, so whatever the first one left in memory
            // is still there when the next one starts.
            player.back();
            std::invoke(games.next, player);
            EXPECT_EQ(firstViews(), untouched);
        }
    }
}

TEST_F(NextGame, TutorialsStayWithTheirOwnGames)
{
    player.openPlayModes();
    player.press("newGame_btn");
    ASSERT_TRUE(player.sees("PopUp_Tutorial"));
    player.back();

    player.openPlayModes();
    player.press("sprintMode_btn");
    EXPECT_FALSE(player.sees("PopUp_Tutorial"));
    player.back();

    player.startNewGame();
    EXPECT_FALSE(player.sees("PopUp_TutorialForSprintMode"));
}

TEST_F(NextGame, UnansweredWarningEndsWithItsGame)
{
    SavedGame game = SavedGame::smallShop();
    game.money = 1000;
    continueAt(Shopkeeper::hill, game);
    player.tap("office_btn");
    player.wait(3);
    player.openDepartment(1);
    player.orderUpgrade(4);
    player.wait(1);
    // If the warning had not been up when the game was left, its absence from the sprint would
    // prove nothing.
    ASSERT_TRUE(player.sees("PopUp_DefisitConfirmation"));
    player.back();

    player.startSprint();
    EXPECT_FALSE(player.sees("PopUp_DefisitConfirmation"));
}

TEST_F(NextGame, KindsSoldInASprintDoNotCountForAQuest)
{
    // Its two kinds would make six with the four that the sprint sells.
    SavedGame game = SavedGame::smallShop();
    game.questLevel = 4;
    game.stands[0].boxes = {{8, 1, 5, 1}, {8, 2, 5, 1}};
    stores.set(saveStore, saveKey, game.savedString());

    player.startSprint();
    player.goTo(Shopkeeper::hill);
    player.buyStand(2, 2);
    player.buyStand(1);
    player.openStand(1);
    player.chooseGoods(1, "Dragonfruit");
    player.openShop();
    player.tradeUntilClosing();
    // The takings of both days are asserted so that the last check cannot pass merely because too
    // few goods were sold.
    ASSERT_EQ(player.number("totalIncome_txt"), 20 + 20 + 20 + 25 + 20);
    player.closeReports();
    player.goToMainMenu();

    player.continueGame();
    player.goTo(Shopkeeper::hill);
    player.openShop();
    player.tradeUntilClosing();
    ASSERT_EQ(player.number("totalIncome_txt"), 5 + 5);
    // The two kinds of this day stay short of the six, so the slot must still hold what the save
    // was built with.
    EXPECT_EQ(saved(Slot::questsCompleted), game.slots()[Slot::questsCompleted]);
}

} // namespace
} // namespace play
