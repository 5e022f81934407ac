// The game clock: one tick is one minute of the game's day.

#include "game/SaveLoadManager.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplayenviro/CircularLoader.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/updatesandnotifications/PopUp_UpdatesAndNotifications.h"
#include "game/gameplay/updatesandnotifications/UpdatesAndNotificationsManager.h"
#include "runtime/Runtime.h"

namespace game {

void GamePlayManager::listenToDay()
{
    onCapture(GamePlayEnviroPanel::EVENT_A_DAY_START, [this] { startDay(); });
    onCapture(GamePlayEnviroPanel::EVENT_A_DAY_END, [] { SaveLoadManager::getInstance().saveGame(); });
    // Retimes a running clock at once. Before the first day there is no timer to change, and
    // startDay() reads the speed for itself.
    on(GamePlayEnviroPanel::EVENT_GAME_SPEED_CHANGED, [this] {
        if (mainTimer)
            mainTimer->setInterval(tickInterval());
    });
}

Seconds GamePlayManager::tickInterval() const
{
    // A higher speed shortens the tick: speed 2 gives 25 ms, so an hour of the game passes in 1.5
    // seconds.
    return Seconds(50ms) / panel.getIdGameSpeed();
}

void GamePlayManager::startDay()
{
    // The minutes are kept: a day started at 06:40 opens at 08:40.
    runState().setHourInGamePlay(GamePlayDataManager::openingHour);
    // A game saved in the small hours brings this flag with it.
    runState().setIsDayHasBeenAddedBy1(false);
    // emplace() destroys the timer of the day before, so a new day never adds a second clock to an
    // old one.
    mainTimer.emplace(runtime::Runtime::getInstance().scheduler, tickInterval(), [this] { onTickTimer(); });
    mainTimer->start();
}

void GamePlayManager::pauseTimer()
{
    if (mainTimer)
        mainTimer->stop();
}

void GamePlayManager::resumeTimer()
{
    if (mainTimer)
        mainTimer->start();
}

void GamePlayManager::onTickTimer()
{
    // Both conditions are needed: the minutes run on through the preparation phase until the
    // opening hour, and in other phases they run past it.
    const bool waitsForPlayer = panel.getIdDayPhase() == GamePlayEnviroPanel::ID_DAY_PHASE_PREPARATION &&
                                runState().getHourInGamePlay() >= GamePlayDataManager::openingHour;
    if (waitsForPlayer)
        pauseTimer(); // the next day starts its own, and until then there is nothing to wake for
    else
        addMinute();
    panel.updateClock();
}

void GamePlayManager::addMinute()
{
    auto& state = runState();
    // Minute 59 becomes 60 % 60 = 0, and that zero is what moves the hour on below.
    state.setMinuteInGamePlay((state.getMinuteInGamePlay() + 1) % 60);
    if (state.getMinuteInGamePlay() == 0) {
        state.setHourInGamePlay(cycled(state.getHourInGamePlay(), 1, GamePlayDataManager::midnight));
        onNewHour(state.getHourInGamePlay());
    }
    // At the closing hour and later the loader is left at its last reading, while the minutes go
    // on counting.
    if (state.getHourInGamePlay() < GamePlayDataManager::closingHour)
        CircularLoader::getInstance().showTime(state.getHourInGamePlay(), state.getMinuteInGamePlay());
}

void GamePlayManager::onNewHour(int hour)
{
    if (hour == GamePlayDataManager::preparationHour) {
        panel.prepareNextDay();
    } else if (hour == GamePlayDataManager::midnight) {
        // The date must move first, since checkNotificationUpdate() looks up the new month and
        // day. The flag records that midnight has already added the day, until startDay() clears
        // it.
        runState().addIdDayNow();
        runState().setIsDayHasBeenAddedBy1();
        panel.updateDate_txts();
        checkNotificationUpdate();
    }
    AchievementManager::getInstance().checkAchievement(DatabaseAchievements::ID_ACHIEVEMENT_PASSED_THE_FIRST_WEEK);
    AchievementManager::getInstance().checkAchievement(DatabaseAchievements::ID_ACHIEVEMENT_PASSED_A_YEAR);
}

// Updates are compared by id with the furthest one announced: if that is 3, a date that yields 3
// or less does nothing, while 4 opens the popup.
void GamePlayManager::checkNotificationUpdate()
{
    auto& state = runState();
    const int idUpdate = UpdatesAndNotificationsManager::getIdUpdateOn(state.getIdMonthNow(), state.getIdDayNow());
    if (idUpdate <= state.getIdFurthestNotificationUpdates())
        return;
    // Recorded before the save below, so that a game continued from it does not announce the same
    // update again.
    state.setIdFurthestNotificationUpdates(idUpdate);
    arrayOfPopUp_UpdatesAndNotificationss.reuseInFront().reinitUpdatesAndNotifications(idUpdate);
    SaveLoadManager::getInstance().saveGame();
}

} // namespace game
