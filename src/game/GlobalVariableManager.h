#pragma once

#include "game/SavedRecord.h"
#include "game/Types.h"
#include "runtime/Singleton.h"

namespace game {

/// The game's constants and play mode, and the passage between the living game and a saved record.
class GlobalVariableManager : public runtime::Singleton<GlobalVariableManager> {
public:
    static constexpr std::string_view GAME_TITLE = "Parvistok";
    static constexpr std::string_view CURRENT_VERSION = "1.3.0";
    static constexpr std::string_view CREATED_YEAR = "2014";
    static constexpr double BYTES_SIZE_OF_THIS_GAME = 100;
    /// A build setting.
    static const std::string_view SPONSOR_URL;

    static constexpr int ID_USER_PLAYING_MODE_NORMAL = 1;
    static constexpr int ID_USER_PLAYING_MODE_SPRINT = 2;

    int getIdUserPlayingMode() const { return idUserPlayingMode.value(); }
    void setIdUserPlayingMode(int idMode) { idUserPlayingMode.setValue(idMode); }
    bool isSprintMode() const { return getIdUserPlayingMode() == ID_USER_PLAYING_MODE_SPRINT; }

    /// The run state, the quests and the achievements of a new game.
    static void resetData();

    static SavedRecord saveGame();
    /// Takes a sound record. The floors are rebuilt afterwards, from the two strings kept here.
    void loadGame(const SavedRecord& record);
    const std::string& getStringStandsData() const { return stringStandsData; }
    const std::string& getStringEnviroSellingData() const { return stringEnviroSellingData; }

private:
    MaskedNumber<int> idUserPlayingMode{ID_USER_PLAYING_MODE_NORMAL};
    std::string stringStandsData;
    std::string stringEnviroSellingData;
};

} // namespace game
