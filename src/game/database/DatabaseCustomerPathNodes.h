#pragma once

#include "runtime/Geometry.h"

namespace game {

/// The one-way paths that customers walk in each environment.
struct DatabaseCustomerPathNodes {
    static constexpr int none = -1;

    static runtime::Point getPositionOfNode(int idEnviro, int idNode);
    /// Where a new customer appears.
    static int getOneOfIdAttachingNodeRandomly(int idEnviro);
    /// `none` at an exit.
    static int getOneOfIdNextNodeRandomly(int idEnviro, int idNode);
    /// Where a customer stands to buy at the slot.
    static int getIdNodeOfStand(int idEnviro, int slot);
    /// The node across the road, from which a customer may cross over to buy.
    static int getIdNeighbourOfIdNodeOfStand(int idEnviro, int slot);
};

} // namespace game
