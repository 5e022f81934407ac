/*
 * Ties calendar dates to update ids, and locks goods by the furthest id the run has reached. The
 * date lookup and the lock test read the same table, so a new update needs only its row, its id
 * and a higher count.
 */
#pragma once

#include "game/gameplay/GamePlayDataManager.h"

namespace game {

/// The five dates on which the game opens up: first the town centre, then a category of goods on each.
struct UpdatesAndNotificationsManager {
    static constexpr int ID_UPDATES_TOWNMAP_IS_EXPLORABLE_NOW = 1;
    static constexpr int ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_SANDWICH = 2;
    static constexpr int ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_BEEF = 3;
    static constexpr int ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_APPLE_JUICE = 4;
    static constexpr int ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_CAVIAR = 5;
    static constexpr int count = 5;

    struct Update {
        int id;
        int month;
        int day;
        int goodsCategory;
    };

    // Ids rise with the dates, which lets isGoodsCategoryLocked compare them by size. A category
    // of 0 marks the update that opens no goods.
    static constexpr std::array<Update, count> updates{{
        {ID_UPDATES_TOWNMAP_IS_EXPLORABLE_NOW, 1, 8, 0},
        {ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_SANDWICH, 2, 1, 4},
        {ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_BEEF, 2, 5, 6},
        {ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_APPLE_JUICE, 2, 12, 5},
        {ID_UPDATES_NEW_GOODS_CATEGORY_OPENED_CATEGORY_ID_CAVIAR, 4, 1, 1},
    }};

    /// 0 on any other date.
    static constexpr int getIdUpdateOn(int month, int day)
    {
        // The year plays no part, and no two rows share a date.
        for (const Update& update : updates)
            if (update.month == month && update.day == day)
                return update.id;
        return 0;
    }

    static bool isGoodsCategoryLocked(int category)
    {
        // Category 6 belongs to update 3, so it is locked while the furthest update is 2 or less.
        // A category without a row is never locked.
        return std::ranges::any_of(updates, [category](const Update& update) {
            return update.goodsCategory == category && update.id > runState().getIdFurthestNotificationUpdates();
        });
    }
};

} // namespace game
