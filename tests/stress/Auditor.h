#pragma once

#include "game/Types.h"
#include "game/gameplay/gameplayenviro/StandLook.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace play {

/// Something that must always hold does not.
class Broken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void require(bool holds, std::string_view rule);

/// How often each kind of thing has happened.
using Tally = std::map<std::string, int>;

/// Watches the running game, and throws `Broken` when it breaks a rule that no way of playing may break.
class Auditor {
public:
    explicit Auditor(Tally& counts) : tally(counts) {}

    /// To be called after every click, and often enough for no day to open and close unseen.
    void inspect();
    /// To be called as the save is written.
    void inspectSave(const std::string& savedString);

private:
    struct Asset {
        game::StandLook look;
        /// The price of the stand and of its equipment.
        game::Gold paid = 0;
        game::Gold value = 0;
    };

    struct Books {
        /// By environment and slot.
        std::map<std::pair<int, int>, Asset> stands;
        /// Money and savings, less debt, plus all that was paid for what is owned, less the profit of all trade.
        /// Only a repaint, the sale of a stand, or takings that come in while the money is full may change it.
        game::Gold capital = 0;
        /// All that trade has taken in, today's too.
        game::Gold takings = 0;
        game::Gold savings = 0;
        int debt = 0;
        game::Gold upgrades = 0;
    };

    static Books readBooks();
    bool isSameGame() const { return !firstFloor.expired(); }
    void inspectCalendar();
    void inspectBooks();

    Tally& tally;
    /// Every game gets floors of its own.
    std::weak_ptr<const void> firstFloor;
    Books books;
    /// The first day that has not been traded to its close, counted through the months.
    int dayToTrade = 0;
    bool wasOpen = false;
    /// Whether the purse has been seen full since the books were last settled.
    bool hasBeenFull = false;
};

} // namespace play
