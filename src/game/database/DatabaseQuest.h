/*
 * Holds the quests in a fixed table, ordered by level and then by place in the level. A quest can
 * be named by its Id, which is its row number counted from 1, or by its level and index.
 * getIdLevel and getIdQuestInLevel go from the first form to the second by reading the row, while
 * getDescription goes the other way by adding up the sizes of the earlier levels. The enum, the
 * level sizes and the rows must therefore be changed together.
 */
#pragma once

#include "game/Types.h"

#include <array>

namespace game {

struct DatabaseQuest {
    /// Where a name holds a number, it is the number in the quest's text that counts.
    enum Id {
        // Starting at 1 makes each value the number of its row, up to 40.
        // ID_QUEST_BUY_PRICE_SCANNER is 14, and row 14 is level 6, index 1. An entry put in the
        // middle shifts all later values, so its row has to go in at the same place.
        ID_QUEST_BUY_YOUR_FIRST_STAND = 1,
        ID_QUEST_SELL_3_ITEMS_A_DAY,
        ID_QUEST_SELL_ITEM_WITH_THE_HIGHER_PRICE_THAN_DEFAULT,
        ID_QUEST_GAIN_PROFIT_100_GOLD_A_DAY,
        ID_QUEST_PASS_THE_FIRST_WEEK_THEN_EXPLORE_THE_TOWN,
        ID_QUEST_UPGRADE_AN_ITEM_ON_THE_COMPANY_OFFICE,
        ID_QUEST_VISIT_THE_GOVERNMENT_OFFICE_AND_TALK_TO_THE_RECEPTIONIST,
        ID_QUEST_HAVING_3_STANDS,
        ID_QUEST_SELL_6_KINDS_OF_DIFFERENT_ITEM_A_DAY,
        ID_QUEST_BUY_A_X_BANNER_AND_EQUIP_IT,
        ID_QUEST_UNLOCK_THE_3RD_ENVIRONMENT,
        ID_QUEST_SET_A_STAND_ON_MARKET,
        ID_QUEST_GET_PROFIT_500_GOLD_A_DAY,
        ID_QUEST_BUY_PRICE_SCANNER,
        ID_QUEST_TRAIN_ALL_SELLERS,
        ID_QUEST_PROMOTE_ALL_PRODUCTS_ON_THE_NEWSPAPER,
        ID_QUEST_GET_PROFIT_1000_GOLD_A_DAY,
        ID_QUEST_BUY_A_PEDICAB_STAND,
        ID_QUEST_SELL_50_GOODS_A_DAY,
        ID_QUEST_PROMOTE_OUR_PRODUCTS_ON_THE_RADIO,
        ID_QUEST_UNLOCK_THE_4TH_ENVIRONMENT,
        ID_QUEST_SET_A_STAND_ON_BEACH,
        ID_QUEST_SELL_ALL_KINDS_OF_BEVERAGES_ON_THE_BEACH,
        ID_QUEST_PROVIDE_THE_NEW_STAND_PROPERTIES_RADIO,
        ID_QUEST_GET_PROFIT_2000_GOLD_A_DAY,
        ID_QUEST_BUY_A_BEMO_STAND,
        ID_QUEST_HAVE_5000_COMPANY_ASSET_VALUE,
        ID_QUEST_TAKE_A_LOAN_MONEY_FROM_THE_BANK,
        ID_QUEST_HAVING_6_STANDS,
        ID_QUEST_PROVIDE_THE_NEW_STAND_PROPERTIES_TELEVISION,
        ID_QUEST_EQUIP_A_STAND_WITH_TELEVISION,
        ID_QUEST_PROMOTE_OUR_PRODUCTS_ON_THE_TELEVISION,
        ID_QUEST_UNLOCK_THE_5TH_ENVIRONMENT,
        ID_QUEST_SELL_ALL_KINDS_OF_LUXURY_FOODS_ON_THE_SHIP,
        ID_QUEST_BUY_AN_ANGGUNA_STAND,
        ID_QUEST_SELL_100_GOODS_A_DAY,
        ID_QUEST_GET_PROFIT_5000_GOLD_A_DAY,
        ID_QUEST_SELL_150_GOODS_A_DAY,
        ID_QUEST_HAVING_10_STANDS,
        ID_QUEST_HAVE_200000_GOLD_BALANCE_OF_THE_COMPANY,
    };

    // The sizes add up to 40, the number of rows. A wrong size would leave getIdLevel as it is but
    // shift what getDescription finds in all later levels.
    static constexpr std::array questsPerLevel{2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
    // Taken from the list, so a size added there also widens the range of levels that
    // getNumberOfQuestInLevel accepts.
    static constexpr int levelCount = questsPerLevel.size();

    // Level and index repeat what the row's position and questsPerLevel imply together. With them
    // stored, finding the level of an Id needs no counting, but they must be kept in step with the
    // sizes.
    struct Row {
        int level;
        int indexInLevel;
        std::string_view description;
    };

    static constexpr std::array<Row, 40> rows{{
        {1, 1, "Buy your first stand."},
        {1, 2, "Sell 3 items a day."},
        {2, 1, "Sell item with a higher price than its default selling price."},
        {2, 2, "Gain profit 200 gold a day."},
        {3, 1, "Pass the first week then explore the town."},
        {3, 2, "Upgrade an item on the company office."},
        {3, 3, "Visit the government office and talk to the receptionist."},
        {4, 1, "Have 3 stands."},
        {4, 2, "Sell 6 kinds of different items a day."},
        {4, 3, "Buy an X-Banner and equip it to the stand."},
        {5, 1, "Unlock the 3rd Environment : Market. To unlock it, go to your office and talk to the permission dept."},
        {5, 2, "Set a stand on the Market."},
        {5, 3, "Get profit of 1,000 gold a day."},
        {6, 1, "Help a seller to serve the customers by equipping his stand with the Price Scanner."},
        {6, 2, "Train all sellers to be faster. Pay the training fee in your office."},
        {6, 3, "Promote our products via the newspaper advertisement."},
        {7, 1, "Get profit of 2,000 gold a day."},
        {7, 2, "Buy a Pedicab Stand."},
        {7, 3, "Sell 50 goods a day."},
        {7, 4, "Promote our products via the radio advertisement."},
        {8, 1, "Unlock the 4th Environment : Beach. To unlock it, go to your office and talk to the permission dept."},
        {8, 2, "Set a stand on the Beach."},
        {8, 3, "Sell all kinds of beverages on the Beach."},
        {8, 4,
         "Provide new stand properties : Radio. To unlock it, go to your office and talk to the stand equipment dept."},
        {9, 1, "Get profit of 4,000 gold a day."},
        {9, 2, "Buy a Bemo Stand."},
        {9, 3,
         "Have 5,000 Company Assets Value. Company Assets Value is estimated by the total of all of your stands "
         "values."},
        {9, 4, "Take Loan Money From the Bank (At least 5,000 Company Assets Value is required)."},
        {10, 1, "Have 6 stands."},
        {10, 2,
         "Provide new stand properties : Television. To unlock it, go to your office and talk to the stand equipment "
         "dept."},
        {10, 3, "Equip a stand with television."},
        {10, 4, "Promote our products via the television advertisement."},
        {11, 1, "Unlock the 5th Environment : Ship. To unlock it, go to your office and talk to the permission dept."},
        {11, 2, "Sell all kinds of luxury foods (Caviar, etc) on the Ship."},
        {11, 3, "Buy an Angguna Stand."},
        {11, 4, "Sell 100 goods a day."},
        {12, 1, "Get profit of 10,000 gold a day."},
        {12, 2, "Sell 200 goods a day."},
        {12, 3, "Have 10 stands."},
        {12, 4, "Have 300,000 gold balance of the company."},
    }};

    static constexpr int getIdLevel(Id id) { return rowOf(rows, id).level; }
    static constexpr int getIdQuestInLevel(Id id) { return rowOf(rows, id).indexInLevel; }
    /// None in a level that does not exist.
    static constexpr int getNumberOfQuestInLevel(int level)
    {
        // The range is tested before the lookup, so level 0 or 13 gives 0 and never reaches rowOf.
        return level >= 1 && level <= levelCount ? rowOf(questsPerLevel, level) : 0;
    }

    // Expects an index from 1 to getNumberOfQuestInLevel(level). A larger one runs on into the
    // next level: (1, 3) leads to row 3, the first quest of level 2.
    static constexpr std::string_view getDescription(int level, int indexInLevel)
    {
        int id = indexInLevel;
        // Steps over the rows of the earlier levels. Level 6, index 1 gives 1 + 2 + 2 + 3 + 3 + 3
        // = 14, the price scanner quest; for level 1 nothing is added.
        for (int earlier = 1; earlier < level; ++earlier)
            id += getNumberOfQuestInLevel(earlier);
        return rowOf(rows, id).description;
    }
};

} // namespace game
