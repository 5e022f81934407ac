/*
 * Checks how lookups answer at and beyond the ends of their ranges: goods by -1, quest counts by 0
 * and month reports by an empty optional.
 */
#include "Scenario.h"
#include "game/database/DatabaseGoods.h"
#include "game/database/DatabaseQuest.h"
#include "game/gameplay/GamePlayDataManager.h"

namespace play {
namespace {

using game::DatabaseGoods;
using game::DatabaseQuest;

TEST(Lookup, GoodsThatDoNotExistHaveNoNumber)
{
    EXPECT_EQ(DatabaseGoods::getIdInDatabase({1, 1}), 1);
    // Both numbers fit four types to a category: (8 - 1) * 4 + 4 = 32. Counted that way without a
    // range check, {1, 5} below would pass for 5.
    EXPECT_EQ(DatabaseGoods::getIdInDatabase({8, 4}), 32);
    for (const game::GoodsKind kind : {game::GoodsKind{9, 1}, {0, 1}, {1, 0}, {1, 5}})
        EXPECT_EQ(DatabaseGoods::getIdInDatabase(kind), -1) << kind.category << ", " << kind.type;
}

TEST(Lookup, LevelsThatDoNotExistHoldNoQuests)
{
    EXPECT_EQ(DatabaseQuest::getNumberOfQuestInLevel(1), 2);
    EXPECT_EQ(DatabaseQuest::getNumberOfQuestInLevel(12), 4);
    EXPECT_EQ(DatabaseQuest::getNumberOfQuestInLevel(0), 0);
    EXPECT_EQ(DatabaseQuest::getNumberOfQuestInLevel(13), 0);
}

class MonthReports : public Scenario {};

TEST_F(MonthReports, OnlyFinishedMonthsHaveOne)
{
    SavedGame game = SavedGame::quietTown(4000);
    // Has to be set before the game is continued from it. In month 2 only month 1 is finished, so
    // the running month and month 0 have no report.
    game.month = 2;
    continueFrom(game);
    const auto& state = game::runState();
    EXPECT_TRUE(state.getMonthReportsInBase64(1).has_value());
    EXPECT_EQ(state.getMonthReportsInBase64(0), std::nullopt);
    EXPECT_EQ(state.getMonthReportsInBase64(2), std::nullopt);
}

} // namespace
} // namespace play
