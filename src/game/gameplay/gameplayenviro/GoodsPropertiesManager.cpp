/*
 * Pages through the equipment that a type of stand can carry, and sells it. activate binds the
 * stand, browse moves the current id, and updateAppearance redraws the page from that id and from
 * what the stand already has. A purchase goes out as a money transaction with a callback; the item
 * is marked as bought and the game saved only when that callback runs.
 */
#include "game/gameplay/gameplayenviro/GoodsPropertiesManager.h"

#include "game/SaveLoadManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/MoneyTransaction.h"

namespace game {

namespace {

// Radio and television each wait for their own entertainment upgrade; other items are on sale from
// the start.
bool isOnSale(int id)
{
    if (id == DatabaseStandProperty::ID_RADIO)
        return runState().isUpgradeItemBought(DatabaseUpgrades::ID_SUBCATEGORY_RADIO_ENTERTAINMENT);
    if (id == DatabaseStandProperty::ID_TELEVISION)
        return runState().isUpgradeItemBought(DatabaseUpgrades::ID_SUBCATEGORY_TV_ENTERTAINMENT);
    return true;
}

} // namespace

void GoodsPropertiesManager::init()
{
    onClickWithDrip("prevGoodsProperties_btn", [this] { browse(-1); });
    onClick("nextGoodsProperties_btn", [this] { browse(1); });
    onClickWithDrip("buyBtn_mc", [this] { onClickBuy(); });
}

void GoodsPropertiesManager::activate(Stand& stand)
{
    standReference.bind(stand);
    // Ids run from 1 to the number this type of stand allows. With item 5 open, a switch to a
    // stand that carries 4 goes back to item 1.
    if (idCurrentGoodsProperties > getNumberOfProperties())
        idCurrentGoodsProperties = 1;
    updateAppearance();
}

int GoodsPropertiesManager::getNumberOfProperties() const
{
    return DatabaseStand::getNumberOfStandEquimentCouldBeUsed(standReference->getLook().idTypeStand);
}

void GoodsPropertiesManager::browse(int step)
{
    idCurrentGoodsProperties = cycled(idCurrentGoodsProperties, step, getNumberOfProperties());
    updateAppearance();
}

void GoodsPropertiesManager::updateAppearance() const
{
    const int id = idCurrentGoodsProperties;
    Clip& picture = child("goodsProperties_mc");
    picture.gotoFrame(id);
    picture.setChildVisible("locker_mc", !isOnSale(id));
    setText("goodsDescription_txt", std::string(DatabaseStandProperty::getName(id)) + "\nPrice : " +
                                        StringOperation::getGoldText(DatabaseStandProperty::getPrice(id)) + '\n' +
                                        std::string(DatabaseStandProperty::getDescription(id)));

    const bool isBought = standReference->isStandPropertyBought(id);
    Clip& buy = child("buyBtn_mc");
    // An item that is not on sale shows the locker and no buy button. A bought one keeps the
    // button, on frame 2 and without button mode.
    buy.setVisible(isOnSale(id));
    buy.gotoFrame(isBought ? 2 : 1);
    buy.setButtonMode(!isBought);
}

void GoodsPropertiesManager::onClickBuy()
{
    const int id = idCurrentGoodsProperties;
    // Keeps an item the stand already has from being charged again, whatever the button looks
    // like.
    if (standReference->isStandPropertyBought(id))
        return;
    // The id is captured by value, so approval buys the item that was open at the click even if
    // the player has browsed on.
    const auto onBuyAPropertyConfirmed = whileOnStage([this, id] {
        standReference->setIsStandPropertyBought(id);
        updateAppearance();
        SaveLoadManager::getInstance().saveGame();
    });
    // Negative because the money leaves the player: a price of 200 is sent as -200.
    send(EVENT_DO_MONEY_TRANSACTION,
         {.moneyValueOfApproval = -DatabaseStandProperty::getPrice(id), .functionOfApproval = onBuyAPropertyConfirmed});
}

} // namespace game
