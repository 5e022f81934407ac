/*
 * Runs the HUD and the popups of the shop floor and passes events between floors, popups and the
 * money transaction. init() builds the layers and listeners, and beginGame() then creates the
 * floors, which show() and getEnviroPVK() need. A click on a stand or a free slot opens a window,
 * whose own events come back here and become a purchase or a change of goods. Each sale arrives as
 * an event that first raises the money in the run state and then refreshes what the HUD and an
 * open stand window show.
 */
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"

#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/DatabaseDay.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/PopUp_ChangeGoodsToSell.h"
#include "game/gameplay/gameplayenviro/PopUp_ChooseAttachStand.h"
#include "game/gameplay/gameplayenviro/PopUp_Reports.h"
#include "game/gameplay/gameplayenviro/PopUp_StandManagement.h"
#include "game/gameplay/gameplayenviro/PopUp_TodayReport.h"
#include "game/gameplay/gameplayenviro/PopUp_TodayStartConfirmation.h"
#include "game/gameplay/gameplayenviro/UserMoneyAdditionSign.h"
#include "game/settingspanel/PopUp_Settings.h"
#include "runtime/TextField.h"

namespace game {

void GamePlayEnviroPanel::init()
{
    // Index 0 puts the floors beneath the children that the panel already has. The overlay and the
    // popup layer are added afterwards, popups last, so that a window covers the money signs.
    const auto floors = std::make_shared<Clip>();
    addChildAt(floors, 0);
    // A plain pointer is enough here, because the panel keeps the clip as its child.
    floorLayer = floors.get();
    hudOverlay = &addNew<Clip>();
    popUpLayer = &addNew<Clip>();

    activateButtons();
    activateDayButtons();
    listenToFloor();
}

void GamePlayEnviroPanel::activateButtons()
{
    const auto onColumnButton = [this](std::string_view button, Callback action) {
        listen(child(button), runtime::EVENT_POINTER_OVER,
               [](const runtime::Event&) { SoundManager::getInstance().play_sFX_Drip(); });
        // An open stand window is closed before the action runs, so it does not stay behind when
        // the user leaves for the office or the map. The action is moved into the handler, which
        // outlives this call.
        onClick(button, [this, run = std::move(action)] {
            playDripAndClosePopUp_StandManagement();
            run();
        });
    };
    onColumnButton("assistant_btn", [this] { raise(EVENT_ASSISTANT_BUTTON_CLICKED); });
    onColumnButton("report_btn", [this] { attachPopUp_Reports(); });
    onColumnButton("office_btn", [this] { raise(EVENT_GO_TO_COMPANY_OFFICE); });
    onColumnButton("worldmap_btn", [this] { raise(EVENT_GO_TO_TOWN_MAP); });
    onColumnButton("menu_btn", [this] { arrayOfPopUp_Settingss.reuseInFront(*popUpLayer).reinitSettings(); });
    onClickWithDrip("prevEnviro_btn", [this] { changeEnviro(-1); });
    onClickWithDrip("nextEnviro_btn", [this] { changeEnviro(1); });
}

void GamePlayEnviroPanel::listenToFloor()
{
    on(EnviroPVK::EVENT_STAND_ATTACHER_CLICKED, [this](int idEnviro, int slot) {
        arrayOfPopUp_ChooseAttachStands.reuse(*this).reinitChooseAttachStand(idEnviro, slot);
    });
    on(PopUp_StandManagement::EVENT_A_GOODS_BOX_WANNA_CHANGE_GOODS, [this](Stand& stand, int box) {
        arrayOfPopUp_ChangeGoodsToSells.reuseInFront(*popUpLayer).reinitChangeGoodsToSell(stand, box);
    });
    on(PopUp_ChooseAttachStand::EVENT_BUY_A_NEW_STAND, std::bind_front(&GamePlayEnviroPanel::onBuyANewStand, this));
    on(PopUp_ChangeGoodsToSell::EVENT_A_NEW_GOODS_CHOOSEN,
       std::bind_front(&GamePlayEnviroPanel::onANewGoodsChoosen, this));
    on(Stand::EVENT_STAND_CLICKED, [this](Stand& stand) { onStandClicked(stand); });
    on(EnviroPVK::EVENT_TRADING_INCOME, [this](Gold price) { onTradingIncome(price); });
}

void GamePlayEnviroPanel::beginGame()
{
    arrayOfUserMoneyAdditionSigns.removeAll();
    arrayOfPopUp_Settingss.removeAll();
    arrayOfPopUp_Reportss.removeAll();
    arrayOfPopUp_TodayReports.removeAll();
    arrayOfPopUp_TodayStartConfirmations.removeAll();
    arrayOfPopUp_ChangeGoodsToSells.removeAll();
    arrayOfPopUp_StandManagements.removeAll();
    arrayOfPopUp_ChooseAttachStands.removeAll();
    // The floors go after the windows, since some of those were set up with stands that the floors
    // own.
    arrayOfEnviroPVKs.removeAll();
    arrayOfKindsOfItemsSoldToday.clear();

    // Has to come before the music, which is chosen by the phase. With the phase back at none, the
    // world map tune plays.
    resetDayPhaseState();
    playMusicOfDayPhase();
    attachAllEnviroPVKs();
    timePanel().child<runtime::TextField>("time_txt").resetText();
    updateDate_txts();
    updateUserMoney_txt();
}

void GamePlayEnviroPanel::attachAllEnviroPVKs()
{
    // Created in the order of their ids, because getEnviroPVK() turns an id straight into an
    // index.
    for (int idEnviro = 1; idEnviro <= DatabaseEnviro::count; ++idEnviro)
        arrayOfEnviroPVKs.attachTo(*floorLayer, idEnviro).setBlocked(!runState().isEnviroOpened(idEnviro));
}

void GamePlayEnviroPanel::show(int idEnviro)
{
    setVisible(true);
    runState().setIdEnviroChosenNow(idEnviro);
    setText("enviroName_txt", DatabaseEnviro::getEnviroName(idEnviro));
    for (const auto& enviro : arrayOfEnviroPVKs) {
        const int id = enviro->getIdEnviro();
        enviro->setShown(id == idEnviro);
        // Floors past the school need a permit, numbered by their distance from it: two ids
        // further on means permit 2. Looking again at each show lifts the cover once the permit
        // has been bought. The floors up to the school keep the state they got when they were
        // attached.
        if (const int permit = id - DatabaseEnviro::ID_SCHOOL; permit > 0)
            enviro->setBlocked(!runState().isUpgradeItemBought({DatabaseUpgrades::ID_CATEGORY_PERMISSION, permit}));
    }
    GamePlayManager::getInstance().attachTheFirstTimeQuestManagerIfTheCriteriaIsMet();
}

// Changes only what is visible. The day phase and the chosen floor in the run state stay as they
// are.
void GamePlayEnviroPanel::hide()
{
    for (const auto& enviro : arrayOfEnviroPVKs)
        enviro->setShown(false);
    setVisible(false);
}

void GamePlayEnviroPanel::changeEnviro(int step)
{
    playDripAndClosePopUp_StandManagement();
    // Read before show() stores the new id, as the arrows to hide belong to the floor being left.
    const int idEnviro = runState().getIdEnviroChosenNow();
    getEnviroPVK(idEnviro).hideAllStandsChoosenArrow();
    show(cycled(idEnviro, step, DatabaseEnviro::count));
}

// The text does not follow the run state by itself, so this has to run after each change of the
// money.
void GamePlayEnviroPanel::updateUserMoney_txt() const
{
    setText("userMoney_txt", StringOperation::getSplitNumberStringBy3(runState().getUserMoney()));
}

void GamePlayEnviroPanel::updateDate_txts() const
{
    const int day = runState().getIdDayNow();
    timePanel().setText("day_txt", numbered("DAY ", day));
    timePanel().setText("month_txt", numbered("MONTH ", runState().getIdMonthNow()));
    timePanel().setText("dayName_txt", DatabaseDay::getDayName(DatabaseDay::getWeekday(day)));
}

void GamePlayEnviroPanel::attachPopUp_Reports()
{
    arrayOfPopUp_Reportss.reuseInFront(*popUpLayer).reinitReports();
}

void GamePlayEnviroPanel::closePopUp_StandManagement()
{
    arrayOfPopUp_StandManagements.removeAll();
}

void GamePlayEnviroPanel::playDripAndClosePopUp_StandManagement()
{
    SoundManager::getInstance().play_sFX_Drip();
    closePopUp_StandManagement();
}

// With no stand window open the loop does nothing, so callers need not check first.
void GamePlayEnviroPanel::updateStandManagement() const
{
    for (const auto& window : arrayOfPopUp_StandManagements)
        window->updateAppearanceAllGoodsBoxes();
}

void GamePlayEnviroPanel::onStandClicked(Stand& stand)
{
    arrayOfPopUp_StandManagements.reuse(child("popupContainer_mc")).reinitStand(stand);
    // All arrows of the floor are hidden before the new one is shown. The other way round, the
    // stand just clicked would lose its arrow too.
    getEnviroPVK(stand.getIdEnviro()).hideAllStandsChoosenArrow();
    stand.showChoosenArrow_mc();
}

void GamePlayEnviroPanel::onBuyANewStand(int idEnviro, int slot, StandLook look, Gold price)
{
    // Captures copies, because the approval may come after this method has returned. The stand is
    // placed only when the transaction calls this function.
    const auto onBuyANewStandApproved = [=, this] { getEnviroPVK(idEnviro).attachNewStand(look, slot); };
    // Spending is a negative value: a stand for 500 asks for -500.
    send(EVENT_DO_MONEY_TRANSACTION, {.moneyValueOfApproval = -price, .functionOfApproval = onBuyANewStandApproved});
}

void GamePlayEnviroPanel::onANewGoodsChoosen(Stand& stand, int box, GoodsKind kind) const
{
    // A reference, so that the changes reach the stand's own goods and not a copy.
    StandGoods& goods = stand.goods;
    goods.setKindOfGoods(box, kind);
    // The new goods start at their normal price, so a price set for the old ones does not carry
    // over.
    goods.setPriceOfGoodsInStand(box, DatabaseGoods::getNormalSellingPrice(kind));
    // The box starts with one item if the stand has room for it, otherwise empty.
    goods.setNumberOfGoodsStock(box, goods.hasRoomForStock() ? 1 : 0);
    updateStandManagement();
}

void GamePlayEnviroPanel::onTradingIncome(Gold price)
{
    constexpr Point besideTheMoney{546.45, 28.6};
    // Booked before the text is refreshed, since that reads the run state: 1200 and a sale of 35
    // have to show as 1235.
    runState().addUserMoney(price);
    arrayOfUserMoneyAdditionSigns.attachTo(*hudOverlay, price).setPosition(besideTheMoney);
    updateUserMoney_txt();
    updateStandManagement();
}

} // namespace game
