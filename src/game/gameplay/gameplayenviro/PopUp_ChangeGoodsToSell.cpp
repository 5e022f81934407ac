/*
 * Slides in a grid of the goods whose category is unlocked and lets the player pick one for a box
 * of a stand. reinitChangeGoodsToSell stores the stand and the box, rebuilds the grid and selects
 * the kind the box holds now; clicks on cells only move the selection. The stand is not changed
 * here: OK sends the stand, the box and the selected kind as an event, and Cancel just closes.
 */
#include "game/gameplay/gameplayenviro/PopUp_ChangeGoodsToSell.h"

#include "game/StringOperation.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"
#include "game/gameplay/updatesandnotifications/UpdatesAndNotificationsManager.h"

namespace game {

namespace {

constexpr int columns = 5;
constexpr Point firstCell{135, 130};
constexpr Point cellSize{70, 40};
constexpr double cellScale = 0.37;

} // namespace

PopUp_ChangeGoodsToSell::PopUp_ChangeGoodsToSell()
    : Popup("gameplay.gameplayenviro.PopUp_ChangeGoodsToSell", {Axis::x, floorWidth, 0.4s},
            {Axis::x, floorWidth, 0.25s})
{
}

void PopUp_ChangeGoodsToSell::init()
{
    onClick("ok_btn", [this] {
        close();
        send(EVENT_A_NEW_GOODS_CHOOSEN, *standReference, idSequenceOfGoodsBox, clickedGoods);
    });
    onClick("cancel_btn", [this] { close(); });
}

void PopUp_ChangeGoodsToSell::reinitChangeGoodsToSell(Stand& stand, int box)
{
    standReference.bind(stand);
    idSequenceOfGoodsBox = box;
    attachUsingTween();
    attachGrid();
    // Must follow attachGrid, because select looks for the cell of this kind in the new grid.
    select(stand.goods.getKindOfGoods(box));
}

void PopUp_ChangeGoodsToSell::attachGrid()
{
    arrayOfGoodss.removeAll();
    for (int id = 1; id <= DatabaseGoods::count; ++id) {
        const GoodsKind kind = DatabaseGoods::getKind(id);
        if (UpdatesAndNotificationsManager::isGoodsCategoryLocked(kind.category))
            continue;
        // The size before attaching is the index of the new cell, so locked kinds leave no gaps.
        // With 5 columns, index 7 gives row 1 and column 2, which puts the cell at (275, 170).
        const auto [row, column] = std::div(arrayOfGoodss.size(), columns);
        Goods& cell = arrayOfGoodss.attachTo(child("glowerBlack_mc"), "gameplay.gameplayenviro.GoodsCell");
        cell.setPosition({firstCell.x + column * cellSize.x, firstCell.y + row * cellSize.y});
        cell.setScale(cellScale);
        cell.updateGoods(kind);
        onClick(cell, [this, kind] { select(kind); });
    }
    // The frame is the number of unlocked categories, as each adds typesPerCategory cells.
    child("parcels_mc").gotoFrame(arrayOfGoodss.size() / DatabaseGoods::typesPerCategory);
}

void PopUp_ChangeGoodsToSell::select(GoodsKind kind)
{
    clickedGoods = kind;
    const auto found = std::ranges::find(arrayOfGoodss, kind, &Goods::getKindOfGoods);
    // A kind whose category is locked has no cell. The highlight then falls back to the cell that
    // get() returns, while the photo, name and price still show the kind itself.
    const Goods& cell = found == arrayOfGoodss.end() ? *arrayOfGoodss.get() : **found;
    child("highlight_mc").child("glower_mc").setPosition(cell.position());
    child<Goods>("goodsBigPhoto_mc").updateGoods(kind);
    setText("goodsName_txt", DatabaseGoods::getGoodsName(kind));
    setText("goodsPrice_txt", StringOperation::getSplitNumberStringBy3(DatabaseGoods::getWholesalePrice(kind)));
}

void PopUp_ChangeGoodsToSell::close()
{
    raise(PopUp_Tutorial::EVENT_STATE_CLICK_THE_OK_OR_CANCEL_BUTTON_OF_POPUP_GOODS_CHOOSE);
    removeUsingTween();
}

} // namespace game
