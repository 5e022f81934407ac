#pragma once

#include <string>
#include <vector>

namespace game {

/// The texts of a saved game, in the order in which they are stored.
class SavedRecord {
public:
    enum Slot : std::size_t {
        incomeAndExpenses,
        upgradesBought,
        upgradesOpened,
        envirosOpened,
        dayHasBeenAdded,
        monthReports,
        savedMoney,
        debt,
        companyAssetsValue,
        day,
        minute,
        hour,
        money,
        place,
        month,
        stands,
        enviroSelling,
        tutorialExplained,
        furthestUpdate,
        bgmVolume,
        sfxVolume,
        voiceVolume,
        achievementsUnlocked,
        questsCompleted,
        achievementProgress,
        questLevel,
        delayedQuests,
        bestProfit,
        monthOfBestProfit,
        dayOfBestProfit,
        questManagerShown,
        sellerHeads,
        slotCount
    };

    /// Whether every slot, down to its innermost list, holds something that the game could have written.
    bool isSound() const;

    std::vector<std::string> slots = std::vector<std::string>(slotCount);
};

} // namespace game
