#pragma once

#include "Player.h"

namespace play {

/// A player who knows the way about. Every move is made with the pointer, and waits until what it set going has
/// come to rest.
class Shopkeeper : public Player {
public:
    /// In the order of the town map's buttons.
    enum Place { hill = 1, school, market, beach, ship, office, townHall, bank, hallOfFame };

    using Player::Player;

    void press(std::string_view path);
    /// The number in a text field, such as "G -1,250" or "DAY 8".
    std::int64_t number(std::string_view path) const;
    std::int64_t money() const { return number("userMoney_txt"); }

    // From the splash or the main menu to the town map.
    void openPlayModes();
    /// Over any saved game, and with the tutorial skipped.
    void startNewGame();
    void continueGame();
    void startSprint();

    /// From the town map or a floor. In a building the visitor has reached the desk.
    void goTo(Place place);
    void leaveBuilding();
    /// From the town map or a floor.
    void goToMainMenu();
    /// Closes the quest book and any update notice, which open by themselves.
    void dismissNotices();
    /// Waits until the quest notices and the achievement banner have gone. Of each notice, "heading / line".
    std::vector<std::string> readQuestNotices();
    /// From a floor, leafs through the quest book for the quests that are ticked.
    std::vector<std::string> questsCompleted();
    /// In the hall of fame, the plaques that show their picture.
    std::vector<int> achievementsUnlocked() const;

    /// Says yes to the money question, and to the warning if one follows.
    void confirm();
    void buyStand(int slot, int type = 1);
    void openStand(int slot);

    // In the window of a stand.
    void chooseGoods(int box, std::string_view name);
    void setPrice(int box, std::int64_t price);
    void setStock(int box, int stock);
    void buyEquipment(int id);

    /// In the office.
    void openDepartment(int department);
    /// In an open department, as far as the start of the wait.
    void orderUpgrade(int item);

    void openShop();
    /// Until the floor's clock reads this, such as "06:40 AM".
    void waitForClock(std::string_view time);
    /// Until the day report is up.
    void tradeUntilClosing();
    /// The day report and the chart that follows it.
    void closeReports();
    void skipNight();
    /// From one morning to the next.
    void playDay();

private:
    bool isSlidingIn(std::string_view popup) const;
    void stepTo(std::int64_t wanted, const std::string& figure, const std::string& down, const std::string& up);
};

} // namespace play
