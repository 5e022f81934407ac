/*
 * Lets the player browse stand types and colours for a slot and sends the choice as a request to
 * buy. The choice lives in the picker's StandLook, which the type buttons change too, and each
 * change redraws the texts, the price and the locks. The environment and the slot are only
 * remembered here and handed back with the request.
 */
#include "game/gameplay/gameplayenviro/PopUp_ChooseAttachStand.h"

#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/gameplayenviro/Stand.h"
#include "game/gameplay/tutorial/PopUp_Tutorial.h"

namespace game {

PopUp_ChooseAttachStand::PopUp_ChooseAttachStand()
    : Popup("gameplay.gameplayenviro.PopUp_ChooseAttachStand", {Axis::x, -floorWidth, 0.75s, Ease::outElastic},
            {Axis::x, floorWidth, 0.3s})
{
}

void PopUp_ChooseAttachStand::init()
{
    // A change of colour has to refresh the whole popup, since the OK button depends on the
    // colours as well as on the type.
    picker.activate([this] { updateAppearance(); });
    onClickWithDrip("prevStand_btn", [this] { changeType(-1); });
    onClickWithDrip("nextStand_btn", [this] { changeType(1); });
    onClickWithDrip("ok_btn", [this] { onClickOk(); });
    onClickWithDrip("close_btn", [this] { removeUsingTween(); });
}

void PopUp_ChooseAttachStand::reinitChooseAttachStand(int enviro, int slot)
{
    idEnviro = enviro;
    idAttacherStandInItsEnviroThatWannaAttachStand = slot;
    // Each opening starts from the default look, so a choice made for an earlier slot does not
    // carry over.
    picker.chosen = {};
    attachUsingTween();
    updateAppearance();
}

void PopUp_ChooseAttachStand::changeType(int step)
{
    picker.chosen.idTypeStand = cycled(picker.chosen.idTypeStand, step, DatabaseStand::typeCount);
    updateAppearance();
}

void PopUp_ChooseAttachStand::updateAppearance() const
{
    const int type = picker.chosen.idTypeStand;
    picker.updateAppearance();
    setText("standNode_txt",
            std::string(DatabaseStand::getStandTypeName(type)) +
                "\nDAILY SELLER SALARY : " + StringOperation::getGoldText(DatabaseStand::getDailySalary(type)) +
                numbered("\nKIND STOCK MAX : ", DatabaseStand::getNumberOfKindOfGoodsCanBeHandled(type)) +
                numbered("\nSTOCK CAPACITY : ", DatabaseStand::getNumberOfTotalStockCanBeHandled(type)));
    setText("price_txt", StringOperation::getSplitNumberStringBy3(DatabaseStand::getPrice(type)));

    // Types up to the pedicab need no upgrade. A later type n needs item n + 1 of the stand
    // management category, so a new type also needs its upgrade at that place in the database.
    const bool isTypeFree = type <= Stand::ID_TYPE_STAND_PEDICAB ||
                            runState().isUpgradeItemBought({DatabaseUpgrades::ID_CATEGORY_STAND_MANAGEMENT, type + 1});
    child("goodsStandDummy_mc").setChildVisible("locker_mc", !isTypeFree);
    // onClickOk makes no check of its own and relies on the button being hidden while the type or
    // a colour is locked.
    setChildVisible("ok_btn", isTypeFree && picker.areColoursFree());
}

void PopUp_ChooseAttachStand::onClickOk()
{
    raise(PopUp_Tutorial::EVENT_STATE_CLICK_BUY_THE_FIRST_STAND);
    // Carries the price of the chosen type along, so the listener need not look it up.
    send(EVENT_BUY_A_NEW_STAND, idEnviro, idAttacherStandInItsEnviroThatWannaAttachStand, picker.chosen,
         DatabaseStand::getPrice(picker.chosen.idTypeStand));
    removeUsingTween();
}

} // namespace game
