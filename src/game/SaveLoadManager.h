#pragma once

#include "game/SavedRecord.h"
#include "runtime/Event.h"
#include "runtime/Platform.h"
#include "runtime/Scheduler.h"
#include "runtime/Singleton.h"

namespace game {

/// Keeps the one saved game: the Base64 text of its slots, joined.
class SaveLoadManager : public runtime::Singleton<SaveLoadManager> {
public:
    static constexpr std::string_view STRING_SPLITTER_OF_SAVED_VARIABLES = "@@@@";
    /// Raised on the stage when a save cannot be written after one that was, and the other way round. A save that
    /// finds the record already on disk writes nothing, and tells nothing.
    static constexpr runtime::EventType EVENT_SAVING_FAILED{"EVENT_SAVING_FAILED", runtime::Bubbles::no};
    static constexpr runtime::EventType EVENT_SAVING_WORKS_AGAIN{"EVENT_SAVING_WORKS_AGAIN", runtime::Bubbles::no};

    explicit SaveLoadManager(runtime::Stores& storage);

    /// A sprint is never saved. A save that cannot be written leaves the last one as it was.
    void saveGame();
    /// False, with nothing changed, when the saved game is damaged.
    [[nodiscard]] bool loadGame();
    bool isSavedDataExist() const;
    void clearAllSavedData();
    void setIsHasEverCompletedAllQuests(bool hasCompleted = true);

    /// Puts off any save until the work is done, for work that leaves the game half built on its way.
    void holdSavesDuring(const runtime::Callback& work);

    static std::string encode(const SavedRecord& record);
    /// Nothing unless the text holds a sound record.
    static std::optional<SavedRecord> decode(std::string_view savedString);

private:
    void noteWhetherWritten(runtime::Stores::Outcome outcome);

    runtime::Stores& stores;
    std::string saveStore;
    bool isHolding = false;
    bool isSaveOwed = false;
    bool wasLastWritten = true;
};

} // namespace game
