/*
 * Sells a department's upgrades. Opening the window picks the department, lets its officer rise
 * into view and then reveals the items, each drawn from the run's state. A click on a buy button
 * asks for confirmation, checks the day, takes the money and starts a wait; the end of the wait
 * records the item, moves quests on and saves. Each redraw works the button states out afresh, so
 * none are stored in the window.
 */
#include "game/gameplay/gameplaycity/companyoffice/PopUp_AssistantUpgrade.h"

#include "game/AdmobManager.h"
#include "game/SaveLoadManager.h"
#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/Officer.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

using enum DatabaseQuest::Id;
using StringOperation::getSplitNumberStringBy3;

namespace {

constexpr int slotCount = 6;
// The slots' timeline gives each department a block of ten frames, though only six slots are
// filled. Department 3, item 2 shows frame (3 - 1) * 10 + 2 = 22.
constexpr int slotFramesPerDepartment = 10;
// The values are passed to gotoFrame on the buy button, so their order must follow the frames of
// its artwork.
enum BuyFrame { forSale = 1, bought, notYetOpen, tooExpensive };

struct UpgradeQuest {
    Upgrade upgrade;
    DatabaseQuest::Id quest;
};

// Upgrades that also advance a quest of their own. One without a row here still counts towards the
// general quest in completePurchase.
constexpr std::array<UpgradeQuest, 9> upgradeQuests{{
    {DatabaseUpgrades::ID_SUBCATEGORY_NEWSPAPER_COMMERCIAL, ID_QUEST_PROMOTE_ALL_PRODUCTS_ON_THE_NEWSPAPER},
    {DatabaseUpgrades::ID_SUBCATEGORY_RADIO_COMMERCIAL, ID_QUEST_PROMOTE_OUR_PRODUCTS_ON_THE_RADIO},
    {DatabaseUpgrades::ID_SUBCATEGORY_TV_COMMERCIAL, ID_QUEST_PROMOTE_OUR_PRODUCTS_ON_THE_TELEVISION},
    {DatabaseUpgrades::ID_SUBCATEGORY_ENVIRO_MARKET, ID_QUEST_UNLOCK_THE_3RD_ENVIRONMENT},
    {DatabaseUpgrades::ID_SUBCATEGORY_ENVIRO_BEACH, ID_QUEST_UNLOCK_THE_4TH_ENVIRONMENT},
    {DatabaseUpgrades::ID_SUBCATEGORY_ENVIRO_SHIP, ID_QUEST_UNLOCK_THE_5TH_ENVIRONMENT},
    {DatabaseUpgrades::ID_SUBCATEGORY_SELLER_TRAINING, ID_QUEST_TRAIN_ALL_SELLERS},
    {DatabaseUpgrades::ID_SUBCATEGORY_RADIO_ENTERTAINMENT, ID_QUEST_PROVIDE_THE_NEW_STAND_PROPERTIES_RADIO},
    {DatabaseUpgrades::ID_SUBCATEGORY_TV_ENTERTAINMENT, ID_QUEST_PROVIDE_THE_NEW_STAND_PROPERTIES_TELEVISION},
}};

BuyFrame stateOf(Upgrade upgrade)
{
    // The order matters: a closed item is never offered whatever the player owns, and a bought one
    // is not judged by its price. Having exactly the price is enough to buy.
    if (!runState().isUpgradeItemOpened(upgrade))
        return notYetOpen;
    if (runState().isUpgradeItemBought(upgrade))
        return bought;
    return runState().getUserMoney() >= DatabaseUpgrades::getPrice(upgrade) ? forSale : tooExpensive;
}

/// The wait after the payment: the item is the player's only when it ends.
void completePurchase(Upgrade upgrade)
{
    runState().setIsUpgradeItemBought(upgrade);
    QuestManager::getInstance().updateStatus(ID_QUEST_UPGRADE_AN_ITEM_ON_THE_COMPANY_OFFICE);
    for (const UpgradeQuest& row : upgradeQuests)
        if (row.upgrade == upgrade)
            QuestManager::getInstance().updateStatus(row.quest);
    // Saved last, so that the item and the quest progress it brings are stored together.
    SaveLoadManager::getInstance().saveGame();
}

} // namespace

PopUp_AssistantUpgrade::PopUp_AssistantUpgrade()
    : CounterWindow("gameplay.gameplaycity.companyoffice.PopUp_AssistantUpgrade", {}, {},
                    GamePlayManager::getInstance().officeProcess)
{
}

void PopUp_AssistantUpgrade::init()
{
    onClickWithDrip("close_btn", [this] {
        removeUsingTween();
        AdmobManager::getInstance().showBanner(BannerPosition::bottomRight);
    });
    // A press leaves a tile on frame 2, and the pointer may be released away from it, so the
    // release resets every tile. A slot without an upgrade_btn is passed over.
    onRelease([this] {
        for (int item = 1; item <= slotCount; ++item)
            if (Clip* tile = itemSlot(item).findChild("upgrade_btn"))
                tile->gotoFrame(1);
    });
    on(LoaderPleaseWaitProcess::EVENT_PROCESS_COMPLETE, [this] { updateAppearance(); });
}

void PopUp_AssistantUpgrade::reinitAssistantUpgrade(int department)
{
    // Set before updateAppearance, which uses it to choose both the frames and the items.
    idCategory = department;
    gotoFrame(department);
    child("officerWordBaloon_mc").gotoFrame(department);
    openCounter();
    updateAppearance();

    constexpr double belowTheStage = 497;
    auto& officer = child<Officer>("officer_mc");
    officer.setProperties(department, DatabaseUpgrades::getCategoryName(department));
    officer.setY(belowTheStage);
    officer.tween(
        {.y = officer.home().y, .time = 0.5s, .ease = Ease::outCirc, .onComplete = [this] { showWares(true); }});
    // Keeps the items, the balloon and the money out of view until the officer's half-second rise
    // completes.
    showWares(false);
}

void PopUp_AssistantUpgrade::showWares(bool areShown) const
{
    constexpr double rightOfTheStage = 1000;
    // Moved off the stage rather than made invisible, which leaves the visible flag to the
    // purchase steps. The two ways of hiding do not disturb each other.
    itemGroup().setX(areShown ? itemGroup().home().x : rightOfTheStage);
    setChildVisible("officerWordBaloon_mc", areShown);
    setChildVisible("userMoney_mc", areShown);
}

void PopUp_AssistantUpgrade::updateUserMoney_txt() const
{
    child("userMoney_mc").setText("userMoney_txt", getSplitNumberStringBy3(runState().getUserMoney()));
}

void PopUp_AssistantUpgrade::updateAppearance()
{
    updateUserMoney_txt();
    // Undoes the hiding in onClickBuy, once the wait is over or the window is opened again.
    itemGroup().setVisible(true);
    for (int item = 1; item <= slotCount; ++item) {
        itemSlot(item).gotoFrame((idCategory - 1) * slotFramesPerDepartment + item);
        // A department may have fewer items than there are slots; the slots beyond its count only
        // get their frame.
        if (item <= rowOf(DatabaseUpgrades::itemsPerDepartment, idCategory))
            showItem({idCategory, item});
    }
}

void PopUp_AssistantUpgrade::showItem(Upgrade upgrade)
{
    const Clip& slot = itemSlot(upgrade.item);
    Clip& tile = slot.child("upgrade_btn");
    onPress(tile, [&tile] { tile.gotoFrame(2); });
    tile.setButtonMode(false);

    const BuyFrame state = stateOf(upgrade);
    const bool showsPrice = state == forSale || state == tooExpensive;
    slot.setText("price_txt", showsPrice ? getSplitNumberStringBy3(DatabaseUpgrades::getPrice(upgrade)) : "");
    slot.setChildVisible("goldCoin_mc", showsPrice);
    Clip& buy = slot.child("buyBtn_mc");
    buy.gotoFrame(state);
    // During a wait the item being paid for is not yet marked as bought, so its state could still
    // be forSale. Without the second test it could be bought twice.
    if (state == forSale && !isWaiting())
        onClickWithDrip(buy, [this, upgrade] { onClickBuy(upgrade); });
    else
        ignoreClicks(buy);
}

void PopUp_AssistantUpgrade::onClickBuy(Upgrade upgrade)
{
    const auto onApproved = [this, upgrade] {
        SoundManager::getInstance().play_sFX_Drip();
        checkTheNextDay(DatabaseUpgrades::getPrice(upgrade), [this, upgrade] { payFor(upgrade); });
    };
    // Takes the items away while the question is open. Declining brings them back at once; after a
    // payment they return through updateAppearance.
    itemGroup().setVisible(false);
    attachPopUp_BankTransactionConfirmation(onApproved, [this] {
        SoundManager::getInstance().play_sFX_Drip();
        itemGroup().setVisible(true);
    });
}

// Paid at once, so that every check made during the wait sees the money that is left.
void PopUp_AssistantUpgrade::payFor(Upgrade upgrade)
{
    GamePlayManager::getInstance().officePayment = DatabaseUpgrades::getPrice(upgrade);
    runState().addUserMoney(-DatabaseUpgrades::getPrice(upgrade));
    updateUserMoney_txt();
    GamePlayEnviroPanel::getInstance().updateUserMoney_txt();
    // The callback keeps its own copy of the upgrade and no pointer to the window, so recording
    // the purchase does not depend on what the window shows.
    attachLoaderPleaseWaitProcess([upgrade] { completePurchase(upgrade); });
}

} // namespace game
