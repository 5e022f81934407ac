#pragma once

#include "runtime/Geometry.h"

#include <array>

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

    /// For drawing the roads: the nodes are numbered from 1 to this.
    static int getNumberOfNodes(int idEnviro);
    /// Both ways on from a node, `none` where there is no way.
    static std::array<int, 2> getIdsNextNode(int idEnviro, int idNode);
};

} // namespace game
