#pragma once

#include "MemoryStores.h"
#include "SavedGame.h"
#include "Shopkeeper.h"

namespace bench {

/// Ten Best Cars and every upgrade, at the Market on a Sunday morning.
class BusiestGame : public play::Shopkeeper {
public:
    explicit BusiestGame(runtime::Stores& storage, const play::SavedGame& saved = play::SavedGame::lateGame())
        : Shopkeeper(storage, 1)
    {
        storage.set(play::saveStore, play::saveKey, saved.savedString());
        continueGame();
        goTo(market);
    }
};

} // namespace bench
