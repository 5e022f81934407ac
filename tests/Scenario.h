#pragma once

#include "MemoryStores.h"
#include "SavedGame.h"
#include "Shopkeeper.h"
#include "game/SavedRecord.h"

#include <gmock/gmock.h>

namespace play {

using Slot = game::SavedRecord::Slot;

/// A test that is played. It begins at the splash screen, with no saved game.
class Scenario : public testing::Test {
protected:
    /// Starts the application afresh and continues this game, as far as the town map.
    void continueFrom(const SavedGame& game)
    {
        stores.set(saveStore, saveKey, game.savedString());
        restartAndContinue();
    }

    /// The same, and on to a place.
    void continueAt(Shopkeeper::Place place, const SavedGame& game)
    {
        continueFrom(game);
        player.goTo(place);
    }

    void restartAndContinue()
    {
        player.restart();
        player.continueGame();
    }

    std::string saved(Slot slot) { return SavedGame::slotsOf(stores.savedString()).at(slot); }

    MemoryStores stores;
    Shopkeeper player{stores, 1};
};

} // namespace play
