#pragma once

#include "game/OwnerList.h"
#include "game/gameplay/MoneyTransaction.h"
#include "runtime/Singleton.h"

namespace game {

class GamePlayEnviroPanel;
class LoaderPleaseWaitProcess;
class PopUp_DefisitConfirmation;
class PopUp_MoneyTransactionConfirmation;
class PopUp_QuestManager;
class PopUp_SprintModeEnd;
class PopUp_Tutorial;
class PopUp_TutorialForSprintMode;
class PopUp_UpdatesAndNotifications;
class Stand;
class TownBuilding;
class TownMap;

enum class DayAppearance { ID_DAY_APPEARANCE_MORNING = 1, ID_DAY_APPEARANCE_DAYTIME, ID_DAY_APPEARANCE_NIGHT };
using enum DayAppearance;

/// The root of play: it leads between the town map, the shop floor and the buildings, keeps the game clock, and is
/// the only one on the shop floor to move money. It is made once, and serves every game of the run.
class GamePlayManager : public View, public runtime::Singleton<GamePlayManager> {
public:
    GamePlayManager();

    GamePlayEnviroPanel& getGamePlayEnviroPanel() const { return panel; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// Clears away all that is left of the game before, and opens on the town map with empty floors.
    void beginGame();
    void showTownMap();
    /// The place last chosen on the town map; 0 again after leaving a building.
    int getIdEnviroChoosen() const { return idEnviroChoosen; }

    void attachPopUp_Tutorial();
    void attachPopUp_TutorialForSprintMode();
    void attachPopUp_QuestManager();
    void attachTheFirstTimeQuestManagerIfTheCriteriaIsMet();

    // There is no clock until a game's first day has been paid for.
    void pauseTimer();
    void resumeTimer();
    void stopTimer() { mainTimer.reset(); }
    /// Announces what today's date opens, once.
    void checkNotificationUpdate();

    /// Runs `onApproved` at once if the next day can still be paid for after `cost`; otherwise it asks first.
    void checkTheSuffienceOfTheNextDay(Gold cost, const Callback& onApproved);

    DayAppearance idCurrentDayAppearance = ID_DAY_APPEARANCE_MORNING;

    // What the town's counters are working on. It is kept here to outlive its window, but not its game.
    std::shared_ptr<LoaderPleaseWaitProcess> bankProcess;
    std::shared_ptr<LoaderPleaseWaitProcess> officeProcess;
    /// The price of the upgrade that `officeProcess` completes: paid, but not yet the player's.
    Gold officePayment = 0;
    /// Money paid for a purchase that is not yet made. A save taken meanwhile counts it as money, so that a game
    /// ended during the wait continues as if the purchase had never been asked for.
    Gold getPaymentOfPurchaseUnderWay() const;

private:
    void init() override;

    // Scenes: GamePlayManager.cpp
    void onGotoOtherScene(int idPlace);
    void enterBuilding(int idPlace);
    void attachPVKCompanyOffice(int idComeFrom);
    void onBuildingLeft();

    // GamePlayManagerClock.cpp
    void listenToDay();
    void startDay();
    Seconds tickInterval() const;
    void onTickTimer();
    void addMinute();
    void onNewHour(int hour);

    // GamePlayManagerMoney.cpp
    void listenToMoney();
    void onDoMoneyTransaction(const MoneyTransaction& transaction);
    void onSellStandRequest(const Stand& stand, Gold value, std::string_view message);
    void onTransactionApproved(const MoneyTransaction& transaction);

    GamePlayEnviroPanel& panel;
    /// Under every popup, so that a return to the map never buries a notice or the tutorial.
    Clip& mapLayer = addNew<Clip>();
    int idEnviroChoosen = 0;
    /// The environment to which the building on view leads back, or 0 for the town map.
    int idBuildingLeadsTo = 0;
    std::optional<runtime::Timer> mainTimer;

    OwnerList<TownMap> arrayOfTownMaps{*this};
    OwnerList<TownBuilding> arrayOfTownBuildings{*this, [this] { onBuildingLeft(); }};
    OwnerList<PopUp_MoneyTransactionConfirmation> arrayOfPopUp_MoneyTransactionConfirmations{*this};
    OwnerList<PopUp_DefisitConfirmation> arrayOfPopUp_DefisitConfirmations{*this};
    OwnerList<PopUp_QuestManager> arrayOfPopUp_QuestManagers{*this};
    OwnerList<PopUp_UpdatesAndNotifications> arrayOfPopUp_UpdatesAndNotificationss{*this};
    OwnerList<PopUp_SprintModeEnd> arrayOfPopUp_SprintModeEnds{*this};
    OwnerList<PopUp_Tutorial> arrayOfPopUp_Tutorials{*this,
                                                     [this] { attachTheFirstTimeQuestManagerIfTheCriteriaIsMet(); }};
    OwnerList<PopUp_TutorialForSprintMode> arrayOfPopUp_TutorialForSprintModes{*this};
};

} // namespace game
