#pragma once

#include "Auditor.h"
#include "MemoryStores.h"
#include "Shopkeeper.h"

#include <deque>

namespace play {

/// Does whatever a hand can do, by chance and with an auditor looking on. The same seed gives the same play.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    /// One action, and the pause after it.
    void act();
    /// Quits, and begins again from this saved game; from none if it is empty.
    void startOver(const std::string& savedString);

    const Tally& counts() const { return tally; }
    /// What led up to now, a line for each.
    std::string lastActions() const;

private:
    void tap();
    void doubleTap();
    void hold();
    void drag();
    void tapAnywhere();
    /// A mouse would be seen over some point of the stage after anything.
    void hover();
    void idle();
    void pressBack();
    void switchAway();
    void draw();
    void goToMainMenu();
    void restart();

    Point anywhere();
    /// On a button that can be reached, if there is one.
    Point aim();
    void click(Point point);
    void wait(double seconds);
    void note(std::string action);

    runtime::Random random;
    MemoryStores stores;
    Shopkeeper player;
    Tally tally;
    Auditor auditor{tally};
    std::deque<std::string> diary;
    /// Only one game can run at a time, so these wait for the next restart to be read back.
    std::vector<std::string> unreadSaves;
};

} // namespace play
