#pragma once

#include "game/View.h"
#include "game/gameplay/gameplayenviro/StandLook.h"

namespace game {

/// The two colour choosers and the stand that tries their colours on, wherever a view's artwork has them.
class ColourPicker {
public:
    explicit ColourPicker(View& owner) : view(owner) {}

    void activate(const Callback& onChange);
    void updateAppearance() const;
    /// Some paints have to be bought in the office first.
    bool areColoursFree() const;

    StandLook chosen;

private:
    View& view;
};

} // namespace game
