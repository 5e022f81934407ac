/*
 * Runs the window of one stand: it hands the stand to its three pages, keeps the summary of stock,
 * cost and salary up to date, and allows changes only in the morning. reinitStand has to come
 * first, since it binds the stand that the event handlers and refreshes read. The pages answer
 * through events: a stock change rewrites the summary, new paint redraws the seller, and a wish
 * for other goods is sent on.
 */
#include "game/gameplay/gameplayenviro/PopUp_StandManagement.h"

#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/gameplayenviro/GoodsBox.h"
#include "game/gameplay/gameplayenviro/GoodsPropertiesManager.h"
#include "game/gameplay/gameplayenviro/SellerOfStand.h"
#include "game/gameplay/gameplayenviro/StandBodyManager.h"

namespace game {

namespace {

// Kept in the order of the ID_MANAGE_STAND_ constants, because showTab finds a page by its tab
// number.
constexpr std::array<std::string_view, 3> tabs{"goodsBoxManager_mc", "goodsPropertiesManager_mc",
                                               "standBodyManager_mc"};

} // namespace

void PopUp_StandManagement::init()
{
    for (int tab = ID_MANAGE_STAND_GOODS; tab <= ID_MANAGE_STAND_BODY; ++tab)
        onClickWithDrip(numbered("manageStandBtn", tab, "_mc"), [this, tab] { showTab(tab); });
    onClick("close_btn", [this] {
        standReference->hideChoosenArrow_mc();
        // Closing only hides the window, so it stays ready for the next reinitStand and keeps its
        // open tab.
        setVisible(false);
    });
    on(GoodsBox::EVENT_NUMBER_OF_STOCK_CHANGED, [this] { updateTextOfStocks(); });
    on(GoodsBox::EVENT_WANNA_CHANGE_GOODS,
       [this](int box) { send(EVENT_A_GOODS_BOX_WANNA_CHANGE_GOODS, *standReference, box); });
    on(StandBodyManager::EVENT_STAND_PAINTED, [this] { updateSellerAppearance(); });
    showTab(ID_MANAGE_STAND_GOODS);
}

GoodsBox& PopUp_StandManagement::goodsBox(int box) const
{
    return child("goodsBoxManager_mc").child<GoodsBox>(numbered("goodsBox", box, "_mc"));
}

void PopUp_StandManagement::reinitStand(Stand& stand)
{
    standReference.bind(stand);
    child<StandBodyManager>("standBodyManager_mc").activate(stand);
    child<GoodsPropertiesManager>("goodsPropertiesManager_mc").activate(stand);
    // Goes through all the boxes, even those this stand lacks, because activate is also what hides
    // them.
    for (int box = 1; box <= StandGoods::mostBoxes; ++box)
        goodsBox(box).activate(stand, box);
    updateTextOfStocks();
    // In the morning the open tab stays as it was. At other times the call below plays the drip
    // sound and goes back to the goods tab.
    if (GamePlayManager::getInstance().idCurrentDayAppearance == ID_DAY_APPEARANCE_MORNING)
        showAllChangableValueChangerButtons();
    else
        hideAllChangableValueChangerButtons();
    updateSellerAppearance();
    setVisible(true);
}

void PopUp_StandManagement::showTab(int idTab) const
{
    for (int tab = ID_MANAGE_STAND_GOODS; tab <= ID_MANAGE_STAND_BODY; ++tab) {
        child(numbered("manageStandBtn", tab, "_mc")).gotoFrame(tab == idTab ? 2 : 1);
        setChildVisible(rowOf(tabs, tab), tab == idTab);
    }
}

void PopUp_StandManagement::hideAllChangableValueChangerButtons()
{
    SoundManager::getInstance().play_sFX_Drip();
    // The blockers keep other tabs from being opened but don't leave one that is open already, so
    // the goods tab is chosen first.
    showTab(ID_MANAGE_STAND_GOODS);
    setChangeable(false);
}

void PopUp_StandManagement::setChangeable(bool isChangeable) const
{
    setChildVisible("circleButtonBlocker1_mc", !isChangeable);
    setChildVisible("circleButtonBlocker2_mc", !isChangeable);
    // Covers hidden boxes too, so their steppers are already right if another stand makes them
    // visible.
    for (int box = 1; box <= StandGoods::mostBoxes; ++box)
        goodsBox(box).showSteppers(isChangeable);
}

void PopUp_StandManagement::updateAppearanceAllGoodsBoxes() const
{
    updateTextOfStocks();
    // Stops at the stand's own number of kinds, unlike the loops over mostBoxes, because
    // updateAppearance reads the goods of the box.
    for (int box = 1; box <= standReference->goods.getNumberOfKindOfGoodsCanBeHandled(); ++box)
        goodsBox(box).updateAppearance();
}

void PopUp_StandManagement::updateTextOfStocks() const
{
    using StringOperation::getSplitNumberStringBy3;
    const StandGoods& goods = standReference->goods;
    const Clip& page = child("goodsBoxManager_mc");
    // Stock in all boxes against the capacity of the stand, such as "12 / 40".
    page.setText("standStockSpace_txt", std::to_string(goods.getTotalNumberOfAllGoodsStock()) +
                                            numbered(" / ", goods.getNumberOfTotalStockCanBeHandled()));
    page.setText("totalWholesaleCost_txt", getSplitNumberStringBy3(goods.getTotalCurrentWholesaleCost()));
    page.setText("sellerSalary_txt", getSplitNumberStringBy3(standReference->getDailySellerSalary()));
}

void PopUp_StandManagement::updateSellerAppearance() const
{
    child<SellerOfStand>("seller_mc").showAppearance(standReference->getIdHeadSeller(), standReference->getLook());
}

} // namespace game
