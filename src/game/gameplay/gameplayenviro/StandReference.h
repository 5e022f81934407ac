#pragma once

#include "game/gameplay/gameplayenviro/Stand.h"

namespace game {

/// The stand that a window works on. A stand is sold only after its window has been removed, so to find it gone is
/// a mistake in the program, and a loud one.
class StandReference {
public:
    void bind(Stand& target) { stand = share(target); }

    Stand& operator*() const { return *std::shared_ptr(stand); }
    Stand* operator->() const { return &**this; }

private:
    std::weak_ptr<Stand> stand;
};

} // namespace game
