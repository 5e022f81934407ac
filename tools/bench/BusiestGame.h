#pragma once

#include "MemoryStores.h"
#include "SavedGame.h"
#include "Shopkeeper.h"

#include <functional>

namespace bench {

/// Ten Best Cars and every upgrade, at the Market on a Sunday morning, reached from the main menu through the town.
class BusiestGame : public play::Shopkeeper {
public:
    /// `eachFrame` runs after every frame on the way there, as a window would draw it.
    explicit BusiestGame(runtime::Stores& storage, const play::SavedGame& saved = play::SavedGame::lateGame(),
                         std::function<void()> eachFrame = {})
        : Shopkeeper(storage, 1)
    {
        afterEachFrame = std::move(eachFrame);
        storage.set(play::saveStore, play::saveKey, saved.savedString());
        continueGame();
        goTo(market);
    }
};

} // namespace bench
