/*
 * Lets the player set the price and stock of one box of a stand and ask for other goods in it.
 * activate binds the stand and the box that the other methods work on, so it must run before any
 * step or refresh. The steppers change the stand's goods directly and redraw the row, while a
 * change of goods is only sent as an event with the box number, for a listener to act on.
 */
#include "game/gameplay/gameplayenviro/GoodsBox.h"

#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/Goods.h"
#include "game/gameplay/quest/QuestManager.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"

namespace game {

namespace {

// Daytime is the one part of the day when goods can't be swapped; the same test decides whether
// the change sign shows.
bool canChangeGoods()
{
    return GamePlayManager::getInstance().idCurrentDayAppearance != ID_DAY_APPEARANCE_DAYTIME;
}

} // namespace

void GoodsBox::init()
{
    onHold("prevPrice_btn", [this] { stepPrice(-1); });
    onHold("nextPrice_btn", [this] { stepPrice(1); });
    onHold("decreaseStock_btn", [this] { stepStock(-1); });
    onHold("increaseStock_btn", [this] { stepStock(1); });
    onRelease([this] { heldStepper.stop(); });
    onClickWithDrip("goods_mc", [this] { onClickGoods(); });
}

void GoodsBox::onHold(std::string_view stepper, const Callback& step)
{
    onPress(child(stepper), [this, step] {
        heldStepper.start(1s, 0.1s, step);
        // Applies one step at the moment of the press, apart from those the repeater makes while
        // the button is held.
        step();
    });
}

void GoodsBox::activate(Stand& stand, int box)
{
    standReference.bind(stand);
    idSequenceGoodsBox = box;
    // Boxes count from 1: a stand that handles 3 kinds shows boxes 1 to 3 and hides the rest. A
    // hidden box is not refreshed, as the stand has no goods under its number.
    setVisible(box <= stand.goods.getNumberOfKindOfGoodsCanBeHandled());
    if (isVisible())
        updateAppearance();
}

void GoodsBox::updateAppearance() const
{
    using StringOperation::getSplitNumberStringBy3;
    const StandGoods& goods = standReference->goods;
    const int box = idSequenceGoodsBox;
    child<Goods>("goods_mc").updateGoods(goods.getKindOfGoods(box));
    setChildVisible("changeSign_mc", canChangeGoods());
    setText("wholesalePrice_txt", getSplitNumberStringBy3(DatabaseGoods::getWholesalePrice(goods.getKindOfGoods(box))));
    setText("price_txt", getSplitNumberStringBy3(goods.getPriceOfGoodsInStand(box)));

    const bool hasTraded = GamePlayEnviroPanel::getInstance().getIdDayPhase() >= GamePlayEnviroPanel::ID_DAY_PHASE_OPEN;
    // With 4 sold and a stock of 10, this reads "SOLD : 4 / 10" from opening time on and "STOCK :
    // 10" before it.
    setText("sold_txt", numbered(hasTraded ? numbered("SOLD : ", goods.getNumberOfGoodsSold(box), " / ") : "STOCK : ",
                                 goods.getNumberOfGoodsStock(box)));
}

void GoodsBox::showSteppers(bool areShown)
{
    // A stepper may be held down while it is being hidden, so the repeat is ended first.
    heldStepper.stop();
    for (const auto* stepper : {"prevPrice_btn", "nextPrice_btn", "decreaseStock_btn", "increaseStock_btn"})
        setChildVisible(stepper, areShown);
}

void GoodsBox::stepPrice(int change) const
{
    SoundManager::getInstance().play_sFX_Drip();
    if (change > 0)
        QuestManager::getInstance().updateStatus(DatabaseQuest::ID_QUEST_SELL_ITEM_WITH_THE_HIGHER_PRICE_THAN_DEFAULT);
    standReference->goods.addPriceOfGoodsInStand(idSequenceGoodsBox, change);
    updateAppearance();
}

void GoodsBox::stepStock(int change)
{
    StandGoods& goods = standReference->goods;
    // Raising needs free room in the stand, lowering needs something left in this box. Otherwise
    // the step ends with no sound and no event.
    if (change > 0 ? !goods.hasRoomForStock() : goods.getNumberOfGoodsStock(idSequenceGoodsBox) == 0)
        return;
    SoundManager::getInstance().play_sFX_Drip();
    goods.addNumberOfGoodsStock(idSequenceGoodsBox, change);
    updateAppearance();
    raise(EVENT_NUMBER_OF_STOCK_CHANGED);
}

void GoodsBox::onClickGoods()
{
    if (!canChangeGoods())
        return;
    raise(PopUp_Tutorial::EVENT_STATE_CLICK_CHANGE_THE_FIRST_GOODS);
    send(EVENT_WANNA_CHANGE_GOODS, idSequenceGoodsBox);
}

} // namespace game
