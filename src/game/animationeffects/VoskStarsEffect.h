#pragma once

#include "game/OwnerList.h"

namespace game {

class SingleBlink : public View {
public:
    SingleBlink() : View("animationeffects.SingleBlink") {}
};

/// A burst of little stars from its origin. It removes itself with the last of them.
class VoskStarsEffect : public View {
private:
    void init() override;
    void onBlinkRemoved();

    OwnerList<SingleBlink> arrayOfSingleBlinks{*this, [this] { onBlinkRemoved(); }};
};

} // namespace game
