#pragma once

#include "runtime/Clip.h"

namespace game {

/// What the player chooses of a stand.
struct StandLook {
    int idTypeStand = 1;
    int idColourUpper = 1;
    int idColourLower = 1;

    /// Gives the colours to the body in a stand's artwork.
    void paint(const runtime::Clip& artwork) const
    {
        const runtime::Clip& body = artwork.child("stand_mc");
        body.child("standBodyUpper_mc").gotoFrame(idColourUpper);
        body.child("standBodyLower_mc").gotoFrame(idColourLower);
    }
};

/// How a stand is turned to its road.
struct StandPose {
    /// -1 mirrors it.
    int idFaceTo = 1;
    /// The way the seller looks: 2 is towards us and to the right, 4 away and to the left.
    int idQuadrantSeller = 2;
    /// Behind the counter rather than in front of it.
    bool sellerOnUpperPosition = true;
};

} // namespace game
