/*
 * Holds a one-way graph of walking points for each enviro and answers questions about it by id. A
 * walk can start at a random entrance, ask for the next node again and again, and end at a node
 * whose next is `none`. Node ids count from 1 in array order, so a node added in the middle means
 * renumbering links, entrances and slots.
 */
#include "game/database/DatabaseCustomerPathNodes.h"

#include "game/MathFunctions.h"
#include "game/database/DatabaseEnviro.h"

#include <span>

namespace game {

namespace {

constexpr int none = DatabaseCustomerPathNodes::none;

/// A node that leads nowhere is an exit.
struct Node {
    runtime::Point position;
    int next = none;
    int otherNext = none;
};

struct StandNodes {
    int stand;
    // Not always linked to the stand's node: on the hill, nodes 3 and 4 have no link between them.
    int neighbour;
};

struct Graph {
    // Spans own nothing, so the arrays behind them must last as long as the graph.
    std::span<const Node> nodes;
    std::span<const int> entrances;
    std::array<StandNodes, DatabaseEnviro::slotsPerEnviro> slots;
};

// From 2 a walk goes to 4 and 7, then either by 8 and 9 out at 10, or by 13 and 12 out at 11,
// unless it turns off at 9 or 12.
constexpr std::array<Node, 20> hillNodes{{
    {{638, 3}},           // 1
    {{698, 34}, 4},       // 2
    {{374, 138}, 1},      // 3
    {{434, 169}, 7},      // 4
    {{-22, 14}, 6},       // 5
    {{287, 180}, 3, 7},   // 6
    {{347, 211}, 8, 13},  // 7
    {{472, 286}, 9},      // 8
    {{532, 317}, 10, 15}, // 9
    {{734, 418}},         // 10
    {{-83, 45}},          // 11
    {{227, 211}, 6, 11},  // 12
    {{287, 242}, 12},     // 13
    {{412, 317}, 8, 13},  // 14
    {{472, 348}, 14, 18}, // 15
    {{674, 449}, 15},     // 16
    {{300, 370}, 14},     // 17
    {{360, 401}, 20},     // 18
    {{6, 510}, 17},       // 19
    {{66, 541}},          // 20
}};
// As on the other maps, these are exactly the nodes that no link leads to.
constexpr std::array hillEntrances{2, 5, 16, 19};

// Nodes 4, 5, 8 and 7 form a ring, so a walk may go round before chance takes it out at 1, 6 or
// 12.
constexpr std::array<Node, 12> schoolNodes{{
    {{652, 67}},         // 1
    {{712, 98}, 5},      // 2
    {{-22, 14}, 4},      // 3
    {{351, 227}, 1, 5},  // 4
    {{411, 258}, 8},     // 5
    {{-83, 45}},         // 6
    {{291, 258}, 4, 6},  // 7
    {{351, 289}, 7, 10}, // 8
    {{154, 323}, 7},     // 9
    {{214, 354}, 12},    // 10
    {{-70, 435}, 9},     // 11
    {{-10, 466}},        // 12
}};
constexpr std::array schoolEntrances{2, 3, 11};

constexpr std::array<Node, 18> marketNodes{{
    {{642, 197}},        // 1
    {{702, 227}, 6},     // 2
    {{6, -12}, 4},       // 3
    {{321, 167}, 5},     // 4
    {{512, 263}, 1, 6},  // 5
    {{572, 294}, 10},    // 6
    {{-55, 19}},         // 7
    {{260, 198}, 7},     // 8
    {{452, 294}, 5, 8},  // 9
    {{512, 325}, 9, 14}, // 10
    {{-20, 195}, 12},    // 11
    {{236, 316}, 13},    // 12
    {{316, 358}, 9, 14}, // 13
    {{376, 389}, 18},    // 14
    {{-80, 226}},        // 15
    {{176, 347}, 15},    // 16
    {{256, 389}, 16},    // 17
    {{316, 420}, 17},    // 18
}};
constexpr std::array marketEntrances{2, 3, 11};

constexpr std::array<Node, 12> beachNodes{{
    {{632, 47}},        // 1
    {{712, 98}, 4},     // 2
    {{341, 197}, 1, 4}, // 3
    {{421, 248}, 5, 7}, // 4
    {{737, 444}},       // 5
    {{250, 248}, 3},    // 6
    {{330, 299}, 10},   // 7
    {{647, 499}, 7},    // 8
    {{207, 271}, 6},    // 9
    {{287, 320}, 12},   // 10
    {{-105, 444}, 9},   // 11
    {{-28, 490}},       // 12
}};
constexpr std::array beachEntrances{2, 8, 11};

// Two separate lanes without a choice: 1, 2, 3, 4 one way and 8, 7, 6, 5 the other.
constexpr std::array<Node, 8> shipNodes{{
    {{-10, 39}, 2},  // 1
    {{327, 212}, 3}, // 2
    {{544, 320}, 4}, // 3
    {{746, 412}},    // 4
    {{-101, 90}},    // 5
    {{236, 263}, 5}, // 6
    {{453, 371}, 6}, // 7
    {{656, 467}, 7}, // 8
}};
constexpr std::array shipEntrances{1, 8};

// In order of enviro id: 1 is the hill, 5 the ship.
constexpr std::array<Graph, DatabaseEnviro::count> graphs{{
    {hillNodes, hillEntrances, {{{3, 4}, {17, 18}}}},
    {schoolNodes, schoolEntrances, {{{5, 4}, {10, 9}}}},
    {marketNodes, marketEntrances, {{{14, 13}, {16, 12}}}},
    {beachNodes, beachEntrances, {{{3, 4}, {9, 10}}}},
    {shipNodes, shipEntrances, {{{6, 2}, {7, 3}}}},
}};

const Node& nodeOf(int idEnviro, int idNode)
{
    // The node id must be from 1 to `getNumberOfNodes`, since indexing a span, unlike `rowOf`,
    // does not throw.
    return rowOf(graphs, idEnviro).nodes[static_cast<std::size_t>(idNode - 1)];
}

} // namespace

runtime::Point DatabaseCustomerPathNodes::getPositionOfNode(int idEnviro, int idNode)
{
    return nodeOf(idEnviro, idNode).position;
}

int DatabaseCustomerPathNodes::getOneOfIdAttachingNodeRandomly(int idEnviro)
{
    const std::span<const int> entrances = rowOf(graphs, idEnviro).entrances;
    return entrances[static_cast<std::size_t>(MathFunctions::getRandom(static_cast<int>(entrances.size())))];
}

int DatabaseCustomerPathNodes::getOneOfIdNextNodeRandomly(int idEnviro, int idNode)
{
    const Node& node = nodeOf(idEnviro, idNode);
    // With a single way on, no random number is drawn. With two, as at hill node 7, a 0 picks 8
    // and anything else 13. An exit gives `none`.
    return node.otherNext == none || MathFunctions::getRandom(2) == 0 ? node.next : node.otherNext;
}

int DatabaseCustomerPathNodes::getIdNodeOfStand(int idEnviro, int slot)
{
    return rowOf(rowOf(graphs, idEnviro).slots, slot).stand;
}

int DatabaseCustomerPathNodes::getIdNeighbourOfIdNodeOfStand(int idEnviro, int slot)
{
    return rowOf(rowOf(graphs, idEnviro).slots, slot).neighbour;
}

int DatabaseCustomerPathNodes::getNumberOfNodes(int idEnviro)
{
    return static_cast<int>(rowOf(graphs, idEnviro).nodes.size());
}

std::array<int, 2> DatabaseCustomerPathNodes::getIdsNextNode(int idEnviro, int idNode)
{
    const Node& node = nodeOf(idEnviro, idNode);
    // A missing way stays `none`: hill node 2 gives 4 and `none`.
    return {node.next, node.otherNext};
}

} // namespace game
