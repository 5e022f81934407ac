#pragma once

#include "game/OwnerList.h"
#include "game/ZBArray.h"
#include "game/database/DatabaseAchievements.h"
#include "game/gameplay/achievement/PopUp_NewAchievementUnlocked.h"
#include "runtime/Singleton.h"

namespace game {

/// Keeps the achievements, and the progress that some of them and two of the quests need.
class AchievementManager : public View, public runtime::Singleton<AchievementManager> {
public:
    static constexpr int ID_TOWN_AREA_BUSINESS_CENTER = 1;
    static constexpr int ID_TOWN_AREA_HALL_OF_FAME = 2;
    static constexpr int ID_TOWN_AREA_GOV_OFFICE = 3;

    /// The lengths of the rows of progress: the town's areas, and then four kinds of goods in each.
    static constexpr std::array progressShape{3, 4, 4, 4, 4};
    /// Whether a row of progress counts what was sold, rather than marking what was done.
    static constexpr bool isTally(std::size_t row) { return row == vegetables || row == fruits; }

    AchievementManager() { resetData(); }

    void resetData();
    void dismissBanner() { arrayOfPopUp_NewAchievementUnlockeds.removeAll(); }

    /// Unlocks and announces it if it has been earned. Some take a figure that only the caller knows.
    void checkAchievement(DatabaseAchievements::Id id, std::int64_t value = 0);
    bool isAchievementUnlocked(int id) const { return arrayOfAchievementUnlocked.isSet(id - 1); }

    void setIsTownAreaVisited(int idArea) { arrayOfAchievementProgress.list(townAreas).setFlag(idArea - 1); }
    void addNumberOfVegetableSold(int type) { arrayOfAchievementProgress.list(vegetables).add(type - 1, 1); }
    void addNumberOfFruitSold(int type) { arrayOfAchievementProgress.list(fruits).add(type - 1, 1); }
    void setIsBeverageSoldOnBeach(int type) { arrayOfAchievementProgress.list(beachBeverages).setFlag(type - 1); }
    void setIsLuxuryFoodSoldOnShip(int type) { arrayOfAchievementProgress.list(shipLuxuries).setFlag(type - 1); }
    int getNumberOfBeverageKindsSoldOnBeach() const { return countOf(beachBeverages); }
    int getNumberOfLuxuryFoodKindsSoldOnShip() const { return countOf(shipLuxuries); }

    ZBArray arrayOfAchievementUnlocked;
    ZBArray arrayOfAchievementProgress;

private:
    enum ProgressRow { townAreas, vegetables, fruits, beachBeverages, shipLuxuries };

    int countOf(ProgressRow row) const { return arrayOfAchievementProgress.list(row).countPositive(); }
    bool isEarned(DatabaseAchievements::Id id, std::int64_t value) const;

    OwnerList<PopUp_NewAchievementUnlocked> arrayOfPopUp_NewAchievementUnlockeds{*this};
};

} // namespace game
