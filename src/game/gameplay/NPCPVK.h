#pragma once

#include "game/View.h"

namespace game {

/// A customer. It walks where its environment sends it, and reports when it is there.
class NPCPVK : public View {
public:
    static constexpr ZBEventType<NPCPVK&> EVENT_REACH_NODE_POSITION{"EVENT_REACH_NODE_POSITION"};
    static constexpr int kindCount = 20;
    /// In pixels a second, at the normal game speed.
    static constexpr double SPEED_WALK_NORMALSPEED = 125;

    /// `arrival` counts the customers of the environment, and settles who is in front when two stand level.
    NPCPVK(Point start, int idTypeCustomer, int arrival);

    /// Replaces a walk under way.
    void move(int idNode, Point destination);
    void faceStandToBuyAGood(Point stand);
    void implementEffectOfGameSpeed();

    int getIdNodeNow() const { return idNodeNow; }
    /// The slot of the stand that is held for this customer; 0 for none.
    int getIdPositionStandToBuyGoods() const { return idPositionStandToBuyGoods.value(); }
    void setIdPositionStandToBuyGoods(int slot) { idPositionStandToBuyGoods.setValue(slot); }
    bool isOnTradingProcess() const { return idBehaviour == ID_BEHAVIOUR_IDLE; }

    /// Customers are stacked by this, lowest at the back.
    std::pair<int, int> getDepth() const;

private:
    enum Behaviour { ID_BEHAVIOUR_WALK = 1, ID_BEHAVIOUR_IDLE };
    enum Quadrant { ID_QUADRANT_TOP_RIGHT = 1, ID_QUADRANT_DOWN_RIGHT, ID_QUADRANT_DOWN_LEFT, ID_QUADRANT_TOP_LEFT };

    void show(Behaviour behaviour, Point facing);

    Clip& npc_mc;
    int idArrival;
    Behaviour idBehaviour = ID_BEHAVIOUR_WALK;
    /// The node it is walking to, or standing on.
    int idNodeNow = 1;
    Point target;
    MaskedNumber<int> idPositionStandToBuyGoods;
};

} // namespace game
