/*
 * Walks a customer from node to node with a tween, and turns its picture towards its destination
 * or the stand it buys from. move() starts a walk and sends EVENT_REACH_NODE_POSITION when it
 * ends. The behaviour last shown doubles as state: idle means trading.
 */
#include "game/gameplay/NPCPVK.h"

#include "game/MathFunctions.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

namespace game {

NPCPVK::NPCPVK(Point start, int idTypeCustomer, int arrival)
    : npc_mc(addNew<Clip>(numbered("gameplay.npcpvks.NPCPVK", idTypeCustomer))), idArrival(arrival)
{
    constexpr Point feet{69.9, 124.75};
    npc_mc.setName("npc_mc");
    // Shifts the picture so that the view's own position is where the feet are, which is what
    // distances and getDepth() measure.
    npc_mc.setPosition({-feet.x, -feet.y});
    setPosition(start);
    // A crowd must not keep the player from the stand behind it.
    setTakesPointer(false);
}

void NPCPVK::move(int idNode, Point destination)
{
    idNodeNow = idNode;
    target = destination;
    show(ID_BEHAVIOUR_WALK, target);
    const double speedWalk = SPEED_WALK_NORMALSPEED * GamePlayEnviroPanel::getInstance().getIdGameSpeed();
    // Time is distance over speed: 250 pixels take 2 seconds at speed 1 and 1 second at speed 2.
    tween({.x = target.x,
           .y = target.y,
           .time = Seconds(MathFunctions::getDistance2Point(position(), target) / speedWalk),
           .onComplete = [this] { send(EVENT_REACH_NODE_POSITION, *this); }});
}

void NPCPVK::faceStandToBuyAGood(Point stand)
{
    show(ID_BEHAVIOUR_IDLE, stand);
}

void NPCPVK::implementEffectOfGameSpeed()
{
    // Walks on from the present position to the same node at the new speed. A trading customer has
    // no walk to retime, and move() would end its trade.
    if (!isOnTradingProcess())
        move(idNodeNow, target);
}

void NPCPVK::show(Behaviour behaviour, Point facing)
{
    const bool isDown = facing.y > y();
    const Quadrant right = isDown ? ID_QUADRANT_DOWN_RIGHT : ID_QUADRANT_TOP_RIGHT;
    const Quadrant left = isDown ? ID_QUADRANT_DOWN_LEFT : ID_QUADRANT_TOP_LEFT;
    idBehaviour = behaviour;
    // Each behaviour has four frames, one per quadrant: idle facing down left is (2 - 1) * 4 + 3 =
    // 7. A target level with the customer counts as top, and one straight above or below as left.
    npc_mc.gotoFrame((behaviour - 1) * 4 + (facing.x > x() ? right : left));
}

std::pair<int, int> NPCPVK::getDepth() const
{
    // Rows of one pixel. Whoever is above or below the stage stays behind all who are on it.
    const double height = y();
    if (height < 0 || height > runtime::stageHeight)
        return {-1, 0};
    return {static_cast<int>(std::min(height, runtime::stageHeight - 1)), idArrival};
}

} // namespace game
