/*
 * Writes the game as one Base64 text under one key, and reads it back through the soundness check.
 * Requests to save are dropped in a sprint and put off while holdSavesDuring runs its work. Each
 * write or clearing reports its outcome to noteWhetherWritten, which raises an event when success
 * turns to failure or back.
 */
#include "game/SaveLoadManager.h"

#include "game/GlobalVariableManager.h"
#include "game/StringOperation.h"
#include "runtime/Base64.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"

#include <utility>

namespace game {

namespace {

constexpr const char* recordKey = "savedString";

} // namespace

SaveLoadManager::SaveLoadManager(runtime::Stores& storage)
    : stores(storage), saveStore("TavrelinGames_" + StringOperation::getTiedString(GlobalVariableManager::GAME_TITLE))
{
}

std::string SaveLoadManager::encode(const SavedRecord& record)
{
    // A slot that contained the splitter would come back as two slots and fail the slot count on
    // loading.
    return runtime::Base64::encode(runtime::join(record.slots, STRING_SPLITTER_OF_SAVED_VARIABLES));
}

std::optional<SavedRecord> SaveLoadManager::decode(std::string_view savedString)
{
    const std::string joined = runtime::Base64::decode(savedString).value_or("");
    const auto slots = runtime::split(joined, STRING_SPLITTER_OF_SAVED_VARIABLES);
    SavedRecord record;
    record.slots.assign(slots.begin(), slots.end());
    return record.isSound() ? std::optional(std::move(record)) : std::nullopt;
}

void SaveLoadManager::saveGame()
{
    if (isHolding)
        isSaveOwed = true;
    else if (!GlobalVariableManager::getInstance().isSprintMode())
        noteWhetherWritten(stores.set(saveStore, recordKey, encode(GlobalVariableManager::saveGame())));
}

bool SaveLoadManager::loadGame()
{
    const auto record = decode(stores.get(saveStore, recordKey).value_or(""));
    if (record)
        GlobalVariableManager::getInstance().loadGame(*record);
    return record.has_value();
}

bool SaveLoadManager::isSavedDataExist() const
{
    // Tells that a record is present, not that it is sound: loadGame may still return false.
    return stores.get(saveStore, recordKey).has_value();
}

void SaveLoadManager::clearAllSavedData()
{
    noteWhetherWritten(stores.clear(saveStore));
}

void SaveLoadManager::setIsHasEverCompletedAllQuests(bool hasCompleted)
{
    // Nothing reads the marker back, so its fate is no news for the player.
    stores.set("qrvt_temp", "qrvt", hasCompleted ? "finished" : "ongoing");
}

void SaveLoadManager::noteWhetherWritten(runtime::Stores::Outcome outcome)
{
    // The player hears of the change, and not again while it lasts.
    if (outcome == runtime::Stores::Outcome::unchanged)
        return;
    const bool written = outcome == runtime::Stores::Outcome::written;
    // The flag starts as true, so a first success is silent. Failed, failed, written raises
    // EVENT_SAVING_FAILED once and then EVENT_SAVING_WORKS_AGAIN.
    if (std::exchange(wasLastWritten, written) != written)
        runtime::Runtime::getInstance().stage->raise(written ? EVENT_SAVING_WORKS_AGAIN : EVENT_SAVING_FAILED);
}

void SaveLoadManager::holdSavesDuring(const runtime::Callback& work)
{
    const bool wasHolding = std::exchange(isHolding, true);
    work();
    // Restores the former value so that holds can nest. After an inner hold, saveGame finds the
    // outer one still on and marks the save as owed again, which is why the mark is cleared before
    // the call.
    isHolding = wasHolding;
    if (std::exchange(isSaveOwed, false))
        saveGame();
}

} // namespace game
