/*
 * Turns the running game into a SavedRecord of text slots and back again. saveGame gathers from
 * the run state, the sound volumes, the quests, the achievements and the enviro panel, and
 * loadGame hands the slots back to their holders, except that the panel's two texts are only kept
 * here as strings. The two methods must agree on the meaning of each slot, so a change to one
 * nearly always needs the same change in the other. Lists that are plain text go through one
 * shared table.
 */
#include "game/GlobalVariableManager.h"

#include "game/SoundManager.h"
#include "game/StringOperation.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/achievement/AchievementManager.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "game/gameplay/quest/QuestManager.h"
#include "runtime/Text.h"

namespace game {

const std::string_view GlobalVariableManager::SPONSOR_URL = PARVISTOK_SPONSOR_URL;

namespace {

using enum SavedRecord::Slot;

/// The slots that are a list's text and nothing more.
std::vector<std::pair<SavedRecord::Slot, ZBArray*>> savedLists()
{
    // The pointers lead to the live lists, so saveGame reads through them and loadGame writes
    // through them. A list added to this table is thereby both saved and restored.
    auto& state = runState();
    auto& achievements = AchievementManager::getInstance();
    auto& quests = QuestManager::getInstance();
    return {{incomeAndExpenses, &state.arrayOfIncomeAndExpenses},
            {upgradesBought, &state.arrayOfUpgradeItemBought},
            {upgradesOpened, &state.arrayOfUpgradeItemOpened},
            {envirosOpened, &state.arrayOfEnviroOpened},
            {monthReports, &state.arrayOfMonthReports},
            {achievementsUnlocked, &achievements.arrayOfAchievementUnlocked},
            {questsCompleted, &quests.arrayOfQuestCompleted},
            {achievementProgress, &achievements.arrayOfAchievementProgress},
            {delayedQuests, &quests.arrayOfDelayedCompletedQuestToShow},
            {sellerHeads, &state.arrayIdAvailableSellerHairType}};
}

/// Between the close and midnight a record tells of the coming day, so that the day just traded is not played again.
void advanceToTomorrow(SavedRecord& record)
{
    // Only the record is changed, never the state, so the player can go on with the evening after
    // saving.
    const auto& state = runState();
    // Within a month only the day moves: day 4, if not the last, is recorded as 5, and the month
    // and its tables stay as they are.
    if (state.getIdDayNow() < GamePlayDataManager::daysPerMonth) {
        record.slots[day] = std::to_string(state.getIdDayNow() + 1);
        return;
    }
    // After the last day the record also has to close the month. In month 3 the loop collects the
    // reports of months 1 and 2, the report of month 3 is made from the state as it stands, and
    // the record then opens on day 1 of month 4 with a new table of income and expenses.
    ZBArray reports;
    for (int finished = 1; finished < state.getIdMonthNow(); ++finished)
        reports.push(state.getMonthReportsInBase64(finished).value());
    reports.push(state.makeMonthReport());
    record.slots[monthReports] = reports.getContentOnString();
    record.slots[incomeAndExpenses] = GamePlayDataManager::makeMonthTable().getContentOnString();
    record.slots[day] = std::to_string(1);
    record.slots[month] = std::to_string(state.getIdMonthNow() + 1);
}

} // namespace

void GlobalVariableManager::resetData()
{
    // What a run gathers is spread over three singletons, and each clears its own part. Anything
    // new that holds progress of a run needs its reset here too, or it would carry over into the
    // next game.
    runState().resetData();
    QuestManager::getInstance().resetData();
    AchievementManager::getInstance().resetData();
}

SavedRecord GlobalVariableManager::saveGame()
{
    const auto& state = runState();
    const auto& sound = SoundManager::getInstance();
    const auto& panel = GamePlayEnviroPanel::getInstance();

    SavedRecord record;
    // All numbers pass through double, which is exact for whole numbers up to 2 to the power of
    // 53. A bool becomes 1 or 0, and loadGame tests for that 1.
    const auto put = [&record](SavedRecord::Slot slot, auto number) {
        record.slots[slot] = runtime::numberText(static_cast<double>(number));
    };
    for (const auto& [slot, list] : savedLists())
        record.slots[slot] = list->getContentOnString();
    put(dayHasBeenAdded, state.isDayHasBeenAddedBy1());
    put(savedMoney, state.getSavedMoney());
    put(debt, state.getIdPackageOfUserDebt());
    put(companyAssetsValue, GamePlayDataManager::getCompanyAssetsValue());
    put(day, state.getIdDayNow());
    put(minute, state.getMinuteInGamePlay());
    put(hour, state.getHourInGamePlay());
    // The payment of a purchase still under way is counted as money in hand: with 500 left and 200
    // being paid, 700 is recorded.
    put(money, state.getUserMoney() + GamePlayManager::getInstance().getPaymentOfPurchaseUnderWay());
    put(place, state.getIdEnviroChosenNow());
    put(month, state.getIdMonthNow());
    record.slots[stands] = panel.getStandsDataOnString();
    record.slots[enviroSelling] = panel.getEnviroSellingDataOnString();
    put(tutorialExplained, state.isTutorialHasBeenExplained());
    put(furthestUpdate, state.getIdFurthestNotificationUpdates());
    put(bgmVolume, sound.getBGMVolume());
    put(sfxVolume, sound.getSFXVolume());
    put(voiceVolume, sound.getVoiceVolume());
    put(questLevel, state.getIdLevelOfQuestProgressNow());
    put(bestProfit, state.getAmountOfTheBestProfitEver());
    put(monthOfBestProfit, state.getMonthOfTheBestProfitEver());
    put(dayOfBestProfit, state.getDayOfTheBestProfitEver());
    put(questManagerShown, state.isFirstTimeQuestManagerHasBeenShown());

    // Has to come after all the slots are filled, since it overwrites the day, and at a month's
    // end also the month, the reports and the table. The closing hour itself counts, midnight does
    // not: from then on the day is recorded as the state has it.
    const int hourNow = state.getHourInGamePlay();
    if (panel.getIdDayPhase() == GamePlayEnviroPanel::ID_DAY_PHASE_CLOSED &&
        hourNow >= GamePlayDataManager::closingHour && hourNow < GamePlayDataManager::midnight)
        advanceToTomorrow(record);
    return record;
}

void GlobalVariableManager::loadGame(const SavedRecord& record)
{
    auto& state = runState();
    auto& sound = SoundManager::getInstance();
    const auto id = [&record](SavedRecord::Slot slot) { return StringOperation::readId(record.slots[slot]); };
    const auto gold = [&record](SavedRecord::Slot slot) {
        return StringOperation::readWholeNumber(record.slots[slot]);
    };
    // Volumes are read as fractions, unlike the ids and sums of money. A slot that holds no number
    // makes value() throw.
    const auto volume = [&record](SavedRecord::Slot slot) {
        return runtime::parseNumber<double>(record.slots[slot]).value();
    };

    for (const auto& [slot, list] : savedLists()) {
        // These three are emptied first, so that no entry of the game played before can stay
        // behind. The other lists take the new text over what they already hold.
        if (slot == monthReports || slot == delayedQuests || slot == sellerHeads)
            list->clear();
        list->updateContent(record.slots[slot]);
    }
    state.setIsDayHasBeenAddedBy1(id(dayHasBeenAdded) == 1);
    state.setSavedMoney(gold(savedMoney));
    state.setIdPackageOfUserDebt(id(debt));
    // Taken as it stands, with nothing added: a record made after the close already names the
    // coming day, and the month below likewise.
    state.setIdDayNow(id(day));
    state.setMinuteInGamePlay(id(minute));
    state.setHourInGamePlay(id(hour));
    state.setUserMoney(gold(money));
    state.setIdEnviroChosenNow(id(place));
    state.setIdMonth(id(month));
    // The stands and the selling data are only kept as text at this point; no stand is built from
    // them here.
    stringStandsData = record.slots[stands];
    stringEnviroSellingData = record.slots[enviroSelling];
    state.setIsTutorialHasBeenExplained(id(tutorialExplained) == 1);
    state.setIdFurthestNotificationUpdates(id(furthestUpdate));
    sound.setBGMVolume(volume(bgmVolume));
    sound.setSFXVolume(volume(sfxVolume));
    sound.setVoiceVolume(volume(voiceVolume));
    state.setIdLevelOfQuestProgressNow(id(questLevel));
    state.setAmountOfTheBestProfitEver(gold(bestProfit));
    state.setMonthOfTheBestProfitEver(id(monthOfBestProfit));
    state.setDayOfTheBestProfitEver(id(dayOfBestProfit));
    state.setIsFirstTimeQuestManagerHasBeenShown(id(questManagerShown) == 1);
}

} // namespace game
