#pragma once

#include "game/View.h"
#include "game/gameplay/gameplayenviro/StandLook.h"

namespace game {

/// The seller's portrait. A seller wears the colours of the stand.
class SellerOfStand : public View {
public:
    void showAppearance(int idHead, StandLook look) const { dress(*this, idHead, look); }

    /// Once all heads have been given out, sellers have head 0, and wear the first.
    static void dress(const Clip& figure, int idHead, StandLook look)
    {
        figure.child("head_mc").gotoFrame(std::max(idHead, 1));
        figure.child("shirt_mc").gotoFrame(look.idColourLower);
        figure.child("apron_mc").gotoFrame(look.idColourUpper);
    }
};

/// The seller at the stand, with a frame for each way to face, and four more for a stand drawn mirrored, whose
/// seller keeps the light at the upper left all the same.
class SellerOfStandIso : public View {
public:
    static constexpr int directions = 4;

    void showAppearance(int direction, bool isStandMirrored, int idHead, StandLook look)
    {
        gotoFrame(isStandMirrored ? direction + directions : direction);
        SellerOfStand::dress(child("seller_mc"), idHead, look);
    }
};

} // namespace game
