#pragma once

#include "game/OwnerList.h"
#include "game/ZBArray.h"
#include "game/database/DatabaseGoods.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/gameplayenviro/StandLook.h"

namespace game {

class EnviroPVK;
class PopUp_ChangeGoodsToSell;
class PopUp_ChooseAttachStand;
class PopUp_Reports;
class PopUp_Settings;
class PopUp_StandManagement;
class PopUp_TodayReport;
class PopUp_TodayStartConfirmation;
class UserMoneyAdditionSign;

/// The shop floor: the HUD over the five environments, their popups, and the phases and speed of the day.
class GamePlayEnviroPanel : public View, public runtime::Singleton<GamePlayEnviroPanel> {
public:
    static constexpr EventType EVENT_ASSISTANT_BUTTON_CLICKED{"EVENT_ASSISTANT_BUTTON_CLICKED"};
    static constexpr EventType EVENT_GO_TO_COMPANY_OFFICE{"EVENT_GO_TO_COMPANY_OFFICE"};
    static constexpr EventType EVENT_GO_TO_TOWN_MAP{"EVENT_GO_TO_TOWN_MAP"};
    static constexpr EventType EVENT_GAME_SPEED_CHANGED{"EVENT_GAME_SPEED_CHANGED"};
    static constexpr EventType EVENT_A_DAY_START{"EVENT_A_DAY_START"};
    static constexpr EventType EVENT_A_DAY_END{"EVENT_A_DAY_END"};
    static constexpr EventType EVENT_SPRINT_MODE_END{"EVENT_SPRINT_MODE_END"};

    /// A speed's id is also how many times as fast it is.
    static constexpr int ID_GAME_SPEED_NORMAL = 1;
    static constexpr int ID_GAME_SPEED_FAST = 2;

    /// A game has no phase, and no clock, until its first day has been paid for.
    enum DayPhase { ID_DAY_PHASE_NONE, ID_DAY_PHASE_PREPARATION, ID_DAY_PHASE_OPEN, ID_DAY_PHASE_CLOSED };

    static constexpr std::string_view STRING_SPLITTER_OF_STANDS_DATA = "<<<STANDDATA>>>";
    static constexpr std::string_view STRING_SPLITTER_OF_ENVIRO_SELLING_DATA = "<<<ENVSELLING>>>";

    /// Five empty floors, no popups, and a HUD that shows the run state.
    void beginGame();
    void show(int idEnviro);
    void hide();
    bool isShown() const { return isVisible(); }

    EnviroPVK& getEnviroPVK(int idEnviro) const { return *arrayOfEnviroPVKs.get(idEnviro - 1); }
    const OwnerList<EnviroPVK>& getEnviroPVKs() const { return arrayOfEnviroPVKs; }

    void updateUserMoney_txt() const;
    void updateDate_txts() const;
    void closePopUp_StandManagement();
    void playDripAndClosePopUp_StandManagement();

    DayPhase getIdDayPhase() const { return static_cast<DayPhase>(idDayPhase.value()); }
    bool isShopOpen() const { return getIdDayPhase() == ID_DAY_PHASE_OPEN; }
    int getIdGameSpeed() const { return idGameSpeed; }
    /// Shows the time, and closes the shop when it has come.
    void updateClock();
    void prepareNextDay();
    /// A calm tune for the morning, a busy one for trading, and none at night.
    void playMusicOfDayPhase() const;

    std::string getStandsDataOnString() const;
    std::string getEnviroSellingDataOnString() const;
    // These fill empty floors from a sound record.
    void updateStandsData(std::string_view stands) const;
    void updateEnviroSellingData(std::string_view selling) const;

    /// By any stand of the company, as "category_type".
    ZBArray arrayOfKindsOfItemsSoldToday;

private:
    void init() override;

    // The HUD and the popups: GamePlayEnviroPanel.cpp
    void activateButtons();
    void listenToFloor();
    void attachAllEnviroPVKs();
    void changeEnviro(int step);
    void attachPopUp_Reports();
    void onStandClicked(Stand& stand);
    void onBuyANewStand(int idEnviro, int slot, StandLook look, Gold price);
    void onANewGoodsChoosen(Stand& stand, int box, GoodsKind kind) const;
    void onTradingIncome(Gold price);
    void updateStandManagement() const;

    // GamePlayEnviroPanelDay.cpp
    void activateDayButtons();
    void resetDayPhaseState();
    void setIdDayPhase(DayPhase phase);
    void applyToEnviros(void (EnviroPVK::*dayHook)(), DayAppearance appearance) const;
    void onTodayProposalApproved();
    void startToday();
    void endToday();
    void fastenNextDay();
    void checkSprintModeEnd();
    void setIdGameSpeed(int speed);
    void changeGameSpeed(int speed);

    Clip& timePanel() const { return child("timePanel_mc"); }

    Clip* floorLayer = nullptr;
    Clip* hudOverlay = nullptr;
    Clip* popUpLayer = nullptr;
    MaskedNumber<int> idDayPhase{ID_DAY_PHASE_NONE};
    int idGameSpeed = ID_GAME_SPEED_NORMAL;

    OwnerList<EnviroPVK> arrayOfEnviroPVKs{*this};
    OwnerList<UserMoneyAdditionSign> arrayOfUserMoneyAdditionSigns{*this};
    OwnerList<PopUp_Settings> arrayOfPopUp_Settingss{*this};
    OwnerList<PopUp_Reports> arrayOfPopUp_Reportss{*this, [this] { checkSprintModeEnd(); }};
    OwnerList<PopUp_TodayReport> arrayOfPopUp_TodayReports{*this, [this] { attachPopUp_Reports(); }};
    OwnerList<PopUp_TodayStartConfirmation> arrayOfPopUp_TodayStartConfirmations{*this};
    OwnerList<PopUp_ChangeGoodsToSell> arrayOfPopUp_ChangeGoodsToSells{*this};
    OwnerList<PopUp_StandManagement> arrayOfPopUp_StandManagements{*this};
    OwnerList<PopUp_ChooseAttachStand> arrayOfPopUp_ChooseAttachStands{*this};
};

} // namespace game
