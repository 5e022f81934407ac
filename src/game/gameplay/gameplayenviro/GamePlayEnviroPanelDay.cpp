// The phases of the day, preparation, trading and night, and the speed at which they pass.

#include "game/GlobalVariableManager.h"
#include "game/SaveLoadManager.h"
#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/gameplayenviro/PopUp_StandManagement.h"
#include "game/gameplay/gameplayenviro/PopUp_TodayReport.h"
#include "game/gameplay/gameplayenviro/PopUp_TodayStartConfirmation.h"
#include "game/gameplay/quest/QuestManager.h"

namespace game {

void GamePlayEnviroPanel::activateDayButtons()
{
    // The click starts nothing yet. It opens the confirmation, whose approval asks for the
    // wholesale money, and only that approval opens the shop.
    onClickWithDrip(timePanel().child("startNextDay_btn"), [this] {
        arrayOfPopUp_TodayStartConfirmations.reuseInFront(*popUpLayer).reinitTodayStartConfirmation();
    });
    on(PopUp_TodayStartConfirmation::EVENT_TODAY_PROPOSAL_IS_APPROVED, [this] { onTodayProposalApproved(); });
    onClickWithDrip(timePanel().child("fastenNextDay_btn"), [this] { fastenNextDay(); });
    onClick("speedNormalGame_mc", [this] { changeGameSpeed(ID_GAME_SPEED_NORMAL); });
    onClick("speedUpGame_mc", [this] { changeGameSpeed(ID_GAME_SPEED_FAST); });
}

void GamePlayEnviroPanel::resetDayPhaseState()
{
    GamePlayManager::getInstance().stopTimer();
    // Not changeGameSpeed(), which would also notify the floors and raise the speed event. A reset
    // needs only the value and the two buttons.
    setIdGameSpeed(ID_GAME_SPEED_NORMAL);
    setIdDayPhase(ID_DAY_PHASE_NONE);
}

// Keeps the stored phase and the controls in step, so change the phase through here. Start shows
// before trading, the skip button after closing, and the speed buttons with the blockers only
// while the shop is open. Music and floors are left to the caller.
void GamePlayEnviroPanel::setIdDayPhase(DayPhase phase)
{
    idDayPhase.setValue(phase);
    timePanel().setChildVisible("startNextDay_btn", phase == ID_DAY_PHASE_NONE || phase == ID_DAY_PHASE_PREPARATION);
    timePanel().setChildVisible("fastenNextDay_btn", phase == ID_DAY_PHASE_CLOSED);
    for (const auto* clip : {"speedNormalGame_mc", "speedUpGame_mc", "rightPanelButtonBlocker1_mc",
                             "rightPanelButtonBlocker2_mc", "rightPanelButtonBlocker3_mc"})
        setChildVisible(clip, phase == ID_DAY_PHASE_OPEN);
}

// Reads the stored phase, so it has to follow setIdDayPhase().
void GamePlayEnviroPanel::playMusicOfDayPhase() const
{
    auto& sound = SoundManager::getInstance();
    if (getIdDayPhase() == ID_DAY_PHASE_CLOSED)
        sound.stopAllSounds();
    else if (isShopOpen())
        sound.play_BGM_GamePlay();
    else
        sound.play_BGM_WorldMap();
}

void GamePlayEnviroPanel::applyToEnviros(void (EnviroPVK::*dayHook)(), DayAppearance appearance) const
{
    // Stored before the floors are called, so whatever reads it during the hooks gets the new
    // appearance.
    GamePlayManager::getInstance().idCurrentDayAppearance = appearance;
    for (const auto& enviro : arrayOfEnviroPVKs) {
        std::invoke(dayHook, *enviro);
        enviro->updateDayAppearance(appearance);
    }
    updateStandManagement();
}

// Does not move the date itself. The caller has to have done that, because the date texts are
// refreshed here.
void GamePlayEnviroPanel::prepareNextDay()
{
    // Clears the mark that fastenNextDay() checks, so that the coming night can add its own day.
    runState().setIsDayHasBeenAddedBy1(false);
    arrayOfKindsOfItemsSoldToday.clear();
    updateDate_txts();
    setIdDayPhase(ID_DAY_PHASE_PREPARATION);
    applyToEnviros(&EnviroPVK::readyToStartDay, ID_DAY_APPEARANCE_MORNING);
    for (const auto& window : arrayOfPopUp_StandManagements)
        window->showAllChangableValueChangerButtons();
    playMusicOfDayPhase();
}

void GamePlayEnviroPanel::onTodayProposalApproved()
{
    // The wholesale total goes in negated, so a cost of 300 asks for -300. The shop stays shut
    // until the transaction calls startToday().
    send(EVENT_DO_MONEY_TRANSACTION, {.onlyNeedTheInsufficientWarning = true,
                                      .moneyValueOfApproval = -GamePlayDataManager::getTotalWholesaleToday(),
                                      .functionOfApproval = [this] { startToday(); }});
}

void GamePlayEnviroPanel::startToday()
{
    // The phase comes first, since customers are offered stands only while isShopOpen() holds, and
    // the music depends on it too.
    setIdDayPhase(ID_DAY_PHASE_OPEN);
    applyToEnviros(&EnviroPVK::startDay, ID_DAY_APPEARANCE_DAYTIME);
    for (const auto& window : arrayOfPopUp_StandManagements)
        window->hideAllChangableValueChangerButtons();
    playMusicOfDayPhase();
    // Raised last, so that listeners find the floors already trading.
    raise(EVENT_A_DAY_START);
}

void GamePlayEnviroPanel::updateClock()
{
    const int hour = runState().getHourInGamePlay();
    timePanel().setText("time_txt", StringOperation::getClockText(hour, runState().getMinuteInGamePlay()));
    // The closing hour can last for several updates. Because endToday() changes the phase, only
    // the first of them closes the shop. The hour is tested for equality, so at least one update
    // has to fall within it.
    if (hour == GamePlayDataManager::closingHour && isShopOpen())
        endToday();
}

void GamePlayEnviroPanel::endToday()
{
    // The last sales and the report complete quests, and each of those saves. The day goes to disk whole, and once.
    SaveLoadManager::getInstance().holdSavesDuring([this] {
        // Closed before the floors end their day, so that a customer who reaches a node from now
        // on is offered no stand.
        setIdDayPhase(ID_DAY_PHASE_CLOSED);
        applyToEnviros(&EnviroPVK::endDay, ID_DAY_APPEARANCE_NIGHT);
        // Filled in after the floors have ended their day, so the report can include the last
        // sales.
        arrayOfPopUp_TodayReports.reuseInFront(*popUpLayer).reinitTodayReport();
        closePopUp_StandManagement();
        raise(EVENT_A_DAY_END);

        // Checked after the day-end event, so that both figures include what the closing has
        // changed.
        auto& quests = QuestManager::getInstance();
        quests.updateStatus(DatabaseQuest::ID_QUEST_HAVE_5000_COMPANY_ASSET_VALUE,
                            GamePlayDataManager::getCompanyAssetsValue());
        quests.updateStatus(DatabaseQuest::ID_QUEST_HAVE_200000_GOLD_BALANCE_OF_THE_COMPANY, runState().getUserMoney());
        playMusicOfDayPhase();
    });
}

void GamePlayEnviroPanel::fastenNextDay()
{
    auto& state = runState();
    state.setHourInGamePlay(GamePlayDataManager::preparationHour);
    state.setMinuteInGamePlay(0);
    // The date may already have moved during the night. On day 4 without the mark it becomes day
    // 5, and with the mark it stays as it is. This has to be read before prepareNextDay() clears
    // the mark.
    if (!state.isDayHasBeenAddedBy1())
        state.addIdDayNow();
    GamePlayManager::getInstance().checkNotificationUpdate();
    prepareNextDay();
}

void GamePlayEnviroPanel::checkSprintModeEnd()
{
    const auto isDate = [](int month, int day) {
        return runState().getIdMonthNow() == month && runState().getIdDayNow() == day;
    };
    const bool isClosed = getIdDayPhase() == ID_DAY_PHASE_CLOSED;
    // The month may end before or after the date has moved, so two dates count: the last day of
    // month 1 after closing, and day 1 of month 2 while the shop is closed or in preparation.
    // During trading neither applies.
    const bool isLastEvening = isClosed && isDate(1, GamePlayDataManager::daysPerMonth);
    const bool isDayAfter = (isClosed || getIdDayPhase() == ID_DAY_PHASE_PREPARATION) && isDate(2, 1);
    if (GlobalVariableManager::getInstance().isSprintMode() && (isLastEvening || isDayAfter))
        raise(EVENT_SPRINT_MODE_END);
}

void GamePlayEnviroPanel::setIdGameSpeed(int speed)
{
    // Frame 2 marks the chosen speed. At fast, the normal button goes to frame 1 and the other to
    // frame 2.
    idGameSpeed = speed;
    child("speedNormalGame_mc").gotoFrame(speed == ID_GAME_SPEED_NORMAL ? 2 : 1);
    child("speedUpGame_mc").gotoFrame(speed == ID_GAME_SPEED_FAST ? 2 : 1);
}

void GamePlayEnviroPanel::changeGameSpeed(int speed)
{
    // A click on the current speed is dropped, so the floors do not apply the same change twice.
    if (speed == idGameSpeed)
        return;
    // Stored before the floors are told, so that they can read the new speed from the panel.
    setIdGameSpeed(speed);
    for (const auto& enviro : arrayOfEnviroPVKs)
        enviro->implementEffectOfGameSpeed();
    raise(EVENT_GAME_SPEED_CHANGED);
}

} // namespace game
