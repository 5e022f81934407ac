// The customers of a floor: how they come, where they walk, and when they stop to buy.

#include "game/MathFunctions.h"
#include "game/SoundManager.h"
#include "game/database/DatabaseCustomerPathNodes.h"
#include "game/gameplay/DatabaseDay.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/NPCPVK.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/FlyingCoin.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

namespace game {

using Paths = DatabaseCustomerPathNodes;

namespace {

struct Commercial {
    Upgrade upgrade;
    /// The share that it takes off the wait between customers.
    double reduction;
};

// The shares are added, not multiplied. All three together take off 0.6, and the sum has to stay
// below 1 or no wait would be left.
constexpr std::array<Commercial, 3> commercials{{
    {DatabaseUpgrades::ID_SUBCATEGORY_NEWSPAPER_COMMERCIAL, 0.1},
    {DatabaseUpgrades::ID_SUBCATEGORY_RADIO_COMMERCIAL, 0.2},
    {DatabaseUpgrades::ID_SUBCATEGORY_TV_COMMERCIAL, 0.3},
}};

/// The same at both game speeds, so a fast day sees half the customers.
Seconds timeBetweenCustomers(int idEnviro)
{
    double reduction = 0;
    for (const Commercial& commercial : commercials)
        reduction += runState().isUpgradeItemBought(commercial.upgrade) ? commercial.reduction : 0;
    const int weekday = DatabaseDay::getWeekday(runState().getIdDayNow());
    // With the newspaper and radio upgrades bought, a delay of 10 becomes 10 * (1 - 0.3) = 7
    // seconds.
    return Seconds(DatabaseEnviro::getDelayAttachCustomer(idEnviro, weekday) * (1 - reduction));
}

} // namespace

void EnviroPVK::listenToCustomersAndStands()
{
    on(NPCPVK::EVENT_REACH_NODE_POSITION, [this](NPCPVK& customer) { onCustomerReachNodePosition(customer); });
    on(Stand::EVENT_COMPLETE_TRADING_PROCESS, std::bind_front(&EnviroPVK::onStandCompleteTradingProcess, this));
    // Lifts the mark that offerStand() sets. The stand decides when, so it can stay closed for a
    // while after a sale.
    on(Stand::EVENT_OPEN_FOR_A_NEW_CUSTOMER, [](Stand& stand) { stand.setIsCloseForOtherCustomer(false); });
}

// Each arrival books the next with a newly computed wait, so a commercial bought in between counts
// from the following booking on, not for the wait already running.
void EnviroPVK::attachNewCustomerAndScheduleNext()
{
    const int entrance = Paths::getOneOfIdAttachingNodeRandomly(idEnviro);
    const int kind = 1 + MathFunctions::getRandom(NPCPVK::kindCount);
    NPCPVK& customer = arrayOfNPCPVKs.attachTo(customerContainer, Paths::getPositionOfNode(idEnviro, entrance), kind,
                                               ++customersSoFar);
    // Sent on at once, so the first offer can come at the next node. Each entrance therefore has
    // to lead on to some node.
    walkTo(customer, Paths::getOneOfIdNextNodeRandomly(idEnviro, entrance));
    nextCustomer = delayedCall(timeBetweenCustomers(idEnviro), [this] { attachNewCustomerAndScheduleNext(); });
}

void EnviroPVK::walkTo(NPCPVK& customer, int idNode) const
{
    customer.move(idNode, Paths::getPositionOfNode(idEnviro, idNode));
}

// A node without a next one is a way out. The customer may be gone afterwards, so callers make
// this their last use of it.
void EnviroPVK::walkOn(NPCPVK& customer) const
{
    const int next = Paths::getOneOfIdNextNodeRandomly(idEnviro, customer.getIdNodeNow());
    if (next == Paths::none)
        customer.remove();
    else
        walkTo(customer, next);
}

void EnviroPVK::offerStand(NPCPVK& customer) const
{
    const int node = customer.getIdNodeNow();
    for (const auto& stand : arrayOfStands) {
        const int slot = stand->getIdStandPositionInItsEnviro();
        // A stand can be chosen from its own node or from the neighbouring one. In the second case
        // the customer still has to walk over to the counter.
        const bool isPassing = node == Paths::getIdNodeOfStand(idEnviro, slot) ||
                               node == Paths::getIdNeighbourOfIdNodeOfStand(idEnviro, slot);
        if (isPassing && stand->canTakeACustomer()) {
            // Closed at the moment of choice, not at the counter, so that nobody else picks this
            // stand while the customer is on the way.
            stand->setIsCloseForOtherCustomer();
            customer.setIdPositionStandToBuyGoods(slot);
        }
    }
}

// Each arrival leads to one of three moves: walk on, go to the counter, or trade. If a stand has
// its counter at node 7 and its neighbour is 6, a customer who takes the slot at 6 is sent to 7,
// and the arrival there starts the trade.
void EnviroPVK::onCustomerReachNodePosition(NPCPVK& customer) const
{
    // Only the offer depends on the shop being open. A customer who already holds a slot still
    // follows the steps below.
    if (GamePlayEnviroPanel::getInstance().isShopOpen())
        offerStand(customer);

    const int slot = customer.getIdPositionStandToBuyGoods();
    Stand* stand = getStandOnPosition(slot);
    // Covers a customer without a slot as well as one whose stand has been removed on the way.
    if (!stand) {
        walkOn(customer);
    } else if (const int counter = Paths::getIdNodeOfStand(idEnviro, slot); customer.getIdNodeNow() != counter) {
        walkTo(customer, counter);
    } else {
        customer.faceStandToBuyAGood(stand->position());
        stand->startTradingProcess();
    }
}

void EnviroPVK::onStandCompleteTradingProcess(const Stand& stand, Gold price)
{
    constexpr double coinHeight = 30;
    const int slot = stand.getIdStandPositionInItsEnviro();
    // Only a customer at the counter pays.
    if (!getNPCPVKBuyingAtStandPosition(slot))
        return;
    // Taken from the node, so the coin needs nothing from the customer, whom the release may
    // remove.
    const Point counter = Paths::getPositionOfNode(idEnviro, Paths::getIdNodeOfStand(idEnviro, slot));
    releaseCustomerOf(slot);
    // Screen y grows downwards: a counter at y 200 starts the coin at 170, from where it rises to
    // 95.
    arrayOfFlyingCoins.attach(Point{counter.x, counter.y - coinHeight});
    // Income counts from whichever floor it comes, but only the chosen floor is heard.
    if (runState().getIdEnviroChosenNow() == idEnviro)
        SoundManager::getInstance().play_sFX_CoinCling();
    send(EVENT_TRADING_INCOME, price);
}

// Finds the first customer who holds the slot, even one still walking to it, or null. Pass a real
// slot, since 0 would match a customer who holds none.
NPCPVK* EnviroPVK::getNPCPVKBuyingAtStandPosition(int slot) const
{
    const auto found = std::ranges::find(arrayOfNPCPVKs, slot, &NPCPVK::getIdPositionStandToBuyGoods);
    return found == arrayOfNPCPVKs.end() ? nullptr : found->get();
}

void EnviroPVK::releaseCustomerOf(int slot) const
{
    if (NPCPVK* customer = getNPCPVKBuyingAtStandPosition(slot)) {
        // Cleared before walking on, or the next arrival would lead the customer back to the
        // counter. One who is still walking needs no push: the next arrival finds no stand and
        // walks on.
        customer->setIdPositionStandToBuyGoods(0);
        if (customer->isOnTradingProcess())
            walkOn(*customer);
    }
}

void EnviroPVK::sortCustomersByDepth() const
{
    customerContainer.sortChildren(
        [](const DisplayObject& customer) { return static_cast<const NPCPVK&>(customer).getDepth(); });
}

} // namespace game
