// A tour of every screen, and then ten years of trade.

#include "BusiestGame.h"
#include "Figures.h"
#include "game/gameplay/GamePlayDataManager.h"

#include <malloc.h>

#include <fstream>

namespace bench {

namespace {

using game::numbered;
using play::Shopkeeper;

/// A player who looks at everything on the way.
class Tourist : public BusiestGame {
public:
    using BusiestGame::BusiestGame;

    // The order of the steps matters. The front end is left by pressing play, and the other games
    // are chosen from the screen which that opens.
    void seeEverything()
    {
        seeWindowsOfFloor();
        seeFloorsByDayAndNight();
        seeBuildings();
        seeFrontEnd();
        seeOtherGames();
    }

private:
    // Looks ten times for each second of the game, so `watch(10)` waits 0.1 seconds and looks, 100
    // times over.
    void watch(int seconds)
    {
        constexpr int looksPerSecond = 10;
        for (int looks = 0; looks < seconds * looksPerSecond; ++looks) {
            wait(1.0 / looksPerSecond);
            look();
        }
    }

    // The buttons are a path, not a set: many of them belong to a window that an earlier one
    // opened, so they must stay in order. The look after each press catches windows that the next
    // press closes.
    void see(std::initializer_list<std::string_view> buttons)
    {
        for (const std::string_view button : buttons) {
            press(button);
            look();
        }
    }

    void visit(Place place)
    {
        goTo(place);
        look();
    }

    void seeWindowsOfFloor()
    {
        see({"assistant_btn", "companyStatusBtn_mc", "PopUp_QuestManager/ok_btn"});
        see({"menu_btn", "quitBtn_btn", "report_btn", "goodsBtn_mc", "PopUp_Reports/close_btn"});
        openStand(1);
        see({"goodsBox1_mc/goods_mc", "PopUp_ChangeGoodsToSell/cancel_btn", "manageStandBtn2_mc", "manageStandBtn3_mc",
             "sell_btn"});
        confirm();
        see({"attacherStan1_mc", "nextStand_btn", "nextStand_btn", "nextStand_btn", "nextStand_btn",
             "PopUp_ChooseAttachStand/ok_btn"});
        confirm();
    }

    void seeFloorsByDayAndNight()
    {
        for (const Place place : {hill, school, market, beach, ship}) {
            visit(place);
            see({"startNextDay_btn", "PopUp_TodayStartConfirmation/yes_btn"});
            // Only the first ten seconds of trade are looked at closely. The rest of the day runs
            // on to the close, which is then looked at with and without its reports.
            watch(10);
            tradeUntilClosing();
            look();
            closeReports();
            look();
            skipNight();
        }
    }

    void seeBuildings()
    {
        visit(office);
        for (int department = 1; department <= game::DatabaseUpgrades::departmentCount; ++department)
            see({numbered("assistantOnOffice", department, "_btn"), "close_btn"});
        leaveBuilding();
        visit(townHall);
        leaveBuilding();
        visit(bank);
        see({"service1Btn_mc", "service2Btn_mc", "service3Btn_mc"});
        leaveBuilding();
        visit(hallOfFame);
        for (int plaque = 1; plaque <= 20; ++plaque)
            see({numbered("achievement", plaque, "_mc"), "close_btn"});
        leaveBuilding();
        look();
    }

    void seeFrontEnd()
    {
        restart();
        watch(4);
        see({"settings_btn", "quitBtn_btn", "credit_btn", "ok_btn", "highScore_btn", "close_btn", "quit_btn", "no_btn",
             "play_btn"});
    }

    void seeOtherGames()
    {
        see({"sprintMode_btn", "PopUp_TutorialForSprintMode/ok_btn"});
        visit(hill);
        buyStand(1);
        // Stops one day short of the month. The last day is played step by step below, so that
        // what follows its reports can be looked at before the closing window is answered.
        for (int day = 1; day < game::GamePlayDataManager::daysPerMonth; ++day)
            playDay();
        openShop();
        tradeUntilClosing();
        closeReports();
        look();
        see({"PopUp_SprintModeEnd/no_btn"});
        see({"play_btn", "newGame_btn", "PopUp_ChoosePlayMode/yes_btn"});
        // The button on each page carries the number of the page it leads to, hence the start at
        // 2. The tour ends at the first page without one.
        for (int page = 2; sees(numbered("next", page, "_btn")); ++page)
            see({numbered("next", page, "_btn")});
    }
};

std::int64_t bytesAllocated()
{
    // Large blocks are mapped on their own and counted only in `hblkhd`, so `uordblks` alone would
    // miss them.
    const auto heap = ::mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

/// Once in the running game, and once more as the store's copy of the last save.
std::int64_t bytesOfRecords(play::MemoryStores& stores)
{
    std::int64_t bytes = std::ssize(stores.savedString());
    // The month being played is left out: in month 5 this adds up months 1 to 4.
    for (int month = 1; month < game::runState().getIdMonthNow(); ++month)
        bytes += std::ssize(game::runState().getMonthReportsInBase64(month).value());
    return bytes;
}

} // namespace

std::int64_t peakBytesResident()
{
    // `getrusage` would count the process that started this one too.
    std::ifstream status("/proc/self/status");
    // The number follows its label as the next word, in units of 1024 bytes: 2048 there gives
    // 2,097,152. If it cannot be read, the stream fails, the loop ends and the error below is
    // thrown.
    for (std::string word; status >> word;)
        if (std::int64_t kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes * 1024;
    throw std::runtime_error("cannot read the peak memory");
}

Memory visitEveryScreenAndPlay120Months()
{
    play::MemoryStores stores;
    Tourist player(stores);
    player.seeEverything();

    play::SavedGame rich = play::SavedGame::lateGame();
    rich.money = 50'000'000; // nobody minds the prices, so it has to last
    // This has to come before the restart, since the game that is continued is read from the
    // store.
    stores.set(play::saveStore, play::saveKey, rich.savedString());
    player.restart();
    player.continueGame();
    player.goTo(Shopkeeper::market);
    const auto playMonths = [&](int months) {
        for (int day = 0; day < months * game::GamePlayDataManager::daysPerMonth; ++day) {
            player.playDay();
            player.sounds();
        }
        return bytesAllocated();
    };
    // The first month makes the windows that are used again and again.
    const std::int64_t before = playMonths(1);
    const std::int64_t recordsBefore = bytesOfRecords(stores);
    const std::int64_t after = playMonths(120);

    // The peak takes in the tour and all 121 months, the two differences only the last 120. Growth
    // still contains the records, and `printMemoryRow` allows for them: with records of 380 kB, it
    // must stay under 430 kB.
    return {peakBytesResident(), after - before, bytesOfRecords(stores) - recordsBefore};
}

} // namespace bench
