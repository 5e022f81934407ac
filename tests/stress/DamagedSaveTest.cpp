/*
 * Alters a good saved game in many small ways and checks whether the game refuses the result or
 * plays it. The helpers unfold the late game into its slots, change one and fold the text up
 * again; the tests then put it in the store and continue from it, or hand it to a Trial. A refused
 * save must stay in the store unchanged and must still give way to a new game. The last two tests
 * cover the other side: values right at the limits must play, and random damage must end in one
 * verdict or the other.
 */
#include "Damage.h"
#include "Scenario.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "runtime/Text.h"

namespace play {

namespace {

using enum game::SavedRecord::Slot;

// Built on the first call and kept to the end of the run, so the reference can serve as a default
// argument below.
const std::string& lateGame()
{
    static const std::string savedString = SavedGame::lateGame().savedString();
    return savedString;
}

/// A game, the late one unless said, with the first `from` in one unfolded slot replaced; with no `from`, the whole
/// slot.
std::string edited(Slot slot, std::string_view from, std::string_view to, const std::string& savedString = lateGame())
{
    const std::string unfolded = unfold(savedString);
    const auto lines = runtime::split(unfolded, "\n");
    std::vector<std::string> slots(lines.begin(), lines.end());
    // An empty `from` is found at 0, and npos as the length then takes in the whole slot. Text
    // that the slot does not hold makes find() return npos and replace() throw, so a row whose
    // pattern no longer fits the late game fails loudly instead of trying an unchanged save.
    slots[slot].replace(slots[slot].find(from), from.empty() ? std::string::npos : from.size(), to);
    return fold(runtime::join(slots, "\n"));
}

std::string with(Slot slot, std::string_view text, const std::string& savedString = lateGame())
{
    return edited(slot, "", text, savedString);
}

/// The late game with its first stand worth `value`, and the company worth `assets`.
std::string worth(std::string_view value, std::string_view assets)
{
    // The edited stand goes in as the save that with() changes next, so both slots change
    // together. Callers give assets 99000 above the value, as in 100000000000001 and
    // 100000000099001; otherwise the save could be refused because the two disagree, and the limit
    // on the value would go untested.
    return with(companyAssetsValue, assets, edited(stands, ";11000|", ";" + std::string(value) + "|"));
}

struct Case {
    std::string_view name;
    std::string savedString;
};

// Several rows are chosen so that a careless check would let them through. Half of the text is cut
// at a multiple of four, so it is still made of whole Base64 groups. Month 4294967301 is 2^32 + 5,
// which 32 bits would turn into 5. The sum 1e14 equals the permitted 100000000000000 and is
// refused for its spelling alone.
std::vector<Case> damagedSaves()
{
    std::vector<std::string> tooFew = SavedGame::lateGame().slots();
    tooFew.pop_back();
    SavedGame oversold = SavedGame::lateGame();
    oversold.stands[0].boxes[0].sold = 13;
    // The first stand begins "5;1;4;1;1;1;2;1;1;": type, two colours, environment, slot, three of pose, and head.
    return {
        {"nothing at all", ""},
        {"not Base64", "saved game"},
        {"cut in half", lateGame().substr(0, lateGame().size() / 8 * 4)},
        {"a slot too few", SavedGame::savedStringOf(tooFew)},
        {"a slot too many", edited(sellerHeads, "NM", "NM\n")},
        {"money that is no number", with(money, "NaN")},
        {"money with a tail", with(money, "4000x")},
        {"money too great to count", with(money, "9223372036854775807")},
        {"money below nothing", with(money, "-4000")},
        {"money far below nothing", with(money, "-100000000000000")},
        {"money beyond all there can be", with(money, "100000000000001")},
        {"money written as a power of ten", with(money, "1e14")},
        {"savings below nothing", with(savedMoney, "-1")},
        {"a best day in a month to come", with(monthOfBestProfit, "6")},
        {"a loan that the bank does not offer", with(debt, "5")},
        {"day 16", with(day, "16")},
        {"hour 0", with(hour, "0")},
        {"minute 60", with(minute, "60")},
        {"a month that fits only when cut to 32 bits", with(month, "4294967301")},
        {"a month without its reports", with(month, "6")},
        {"a place that is not on the map", with(place, "6")},
        {"a sixth update", with(furthestUpdate, "6")},
        {"a volume that is no number", with(bgmVolume, "nan")},
        {"quest level 13", with(questLevel, "13")},
        {"a quest that does not exist", with(delayedQuests, "0:0:1_3:ST")},
        {"a head that does not exist", edited(sellerHeads, ":18:", ":19:")},
        {"one head twice, spelt in two ways", edited(sellerHeads, ":18:", ":017:")},
        {"a list of the wrong kind", edited(achievementsUnlocked, "MD", "ST")},
        {"a list out of order", edited(envirosOpened, "1:0:1", "2:0:1")},
        {"a day without its expenses", edited(incomeAndExpenses, ",1:0:9000:MD", "")},
        {"a nested list that is not Base64", edited(upgradesBought, "{", "!{")},
        {"a word deep in a month's report", edited(monthReports, ":11000:", ":many:")},
        {"a day's income below nothing", edited(incomeAndExpenses, ":11000:", ":-11000:")},
        {"totals for four environments", edited(enviroSelling, "2400&131000&84000/", "")},
        {"an income below nothing", edited(enviroSelling, "131000", "-131000")},
        {"an area visited twice over", edited(achievementProgress, "0:0:{0:0:0:", "0:0:{0:0:2:")},
        {"vegetables sold a negative number of times", edited(achievementProgress, "1:0:{0:0:0:", "1:0:{0:0:-1:")},
        {"a company worth other than its stands", with(companyAssetsValue, "110001")},
        {"a stand worth more than there can be", worth("100000000000001", "100000000099001")},
        {"goods at a price below nothing", edited(stands, "3:0:90:", "3:0:-90:")},
        {"goods with a reserved number other than the game's", edited(stands, "2:0:5:", "2:0:4:")},
        {"more sold yesterday than was stocked", oversold.savedString()},
        {"a sixth type of stand", edited(stands, "5;1;4;", "6;1;4;")},
        {"a small stand with five boxes", edited(stands, "5;1;4;", "1;1;4;")},
        {"an eighth colour", edited(stands, "5;1;4;", "5;8;4;")},
        {"a stand in no environment", edited(stands, "5;1;4;1;1;", "5;1;4;0;1;")},
        {"a stand on a third slot", edited(stands, "5;1;4;1;1;", "5;1;4;1;3;")},
        {"two stands on one slot", edited(stands, "5;1;4;1;1;", "5;1;4;1;2;")},
        {"a stand without its value", edited(stands, ";11000|", "|")},
        {"an empty stand between two others", edited(stands, "|", "||")},
        {"goods of a ninth category", edited(stands, "{0:0:6:", "{0:0:9:")},
        {"more stock than there is room for", edited(stands, ";0:0:12:", ";0:0:60:")},
    };
}

using DamagedSave = Scenario;

TEST_F(DamagedSave, IsRefusedWholeAndLeftAsItIs)
{
    // Folding must give back exactly what was unfolded, or the rows would differ from the late
    // game by more than their own edit.
    ASSERT_EQ(fold(unfold(lateGame())), lateGame());
    // Taken before a damaged save is loaded, to show afterwards that nothing of a refused save has
    // reached the game's state.
    const std::string emptyMonth = game::runState().makeMonthReport();
    for (const auto& [name, savedString] : damagedSaves()) {
        SCOPED_TRACE(name);
        stores.set(saveStore, saveKey, savedString);
        restartAndContinue();

        ASSERT_TRUE(player.sees("PopUp_ChoosePlayMode/damagedSave_txt"));
        EXPECT_THAT(player.text("damagedSave_txt"), testing::HasSubstr("damaged"));
        // The sum that a new game starts with, not the one in the save.
        EXPECT_EQ(game::runState().getUserMoney(), 4000);
        EXPECT_TRUE(game::runState().makeMonthReport() == emptyMonth);

        // The press only brings up a question. Nobody says yes to it here, so the damaged text
        // must still be in the store afterwards.
        player.press("newGame_btn");
        EXPECT_TRUE(player.canTap("PopUp_ChoosePlayMode/yes_btn"));
        EXPECT_TRUE(stores.savedString() == savedString);
    }
}

TEST_F(DamagedSave, GivesWayToASprintOrANewGame)
{
    stores.set(saveStore, saveKey, with(day, "16"));
    player.startSprint();
    player.goToMainMenu();
    // The sprint must not have written over the damaged save, so continuing meets the same refusal
    // as before.
    player.continueGame();
    EXPECT_TRUE(player.sees("damagedSave_txt"));

    player.startNewGame();
    player.goTo(Shopkeeper::hill);
    // Continuing now works, which shows that the new game's save has taken the place of the
    // damaged one.
    restartAndContinue();
    player.goTo(Shopkeeper::hill);
    EXPECT_EQ(player.money(), 4000);
}

// The counterpart of the refused rows: 100000000000000 plays here where 100000000000001 is refused
// above, so together they pin the limit from both sides.
TEST(OddSave, ThatPassesTheCheckPlaysADayAndSavesSoundly)
{
    const std::vector<Case> cases{
        {"all the money there can be", with(money, "100000000000000")},
        {"all the income there can be", edited(enviroSelling, "131000", "100000000000000")},
        {"a stand worth all it can be", worth("100000000000000", "100000000099000")},
        {"a stand worth as little as it can be", worth("-100000000000000", "-99999999901000")},
        {"vegetables sold many times", edited(achievementProgress, "1:0:{0:0:0:", "1:0:{0:0:500:")},
    };
    Trial trial;
    for (const auto& [name, savedString] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(trial.continueFrom(savedString), Trial::played);
    }
}

TEST(MutatedSave, PlaysADayOrIsRefused)
{
    const std::string unfolded = unfold(lateGame());
    runtime::Random random(1);
    Trial trial;
    std::map<Trial::Verdict, int> verdicts;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Each round damages a fresh copy, so that damage does not pile up from one round to the
        // next.
        std::string mutant = unfolded;
        mutate(mutant, random);
        std::string savedString = fold(mutant);
        // Twenty of the 200 rounds also lose their tail after folding. The new length is below the
        // old one and need not be a multiple of four; it may even be 0.
        if (round % 10 == 0)
            savedString.resize(random.bits() % savedString.size());
        ++verdicts[trial.continueFrom(savedString)];
    }
    // Both verdicts have to turn up, or the damage was too harsh or too mild to test anything. A
    // verdict that never came reads as 0 and fails here.
    EXPECT_GT(verdicts[Trial::played], 0);
    EXPECT_GT(verdicts[Trial::refused], 0);
}

} // namespace

} // namespace play
