// The two strings in which the floors are saved: their stands, and their running totals.

#include "game/StringOperation.h"
#include "game/gameplay/gameplayenviro/EnviroPVK.h"
#include "game/gameplay/gameplayenviro/GamePlayEnviroPanel.h"
#include "runtime/Text.h"

namespace game {

// Writes the stands of all floors as one flat list. That works because each record names its own
// floor.
std::string GamePlayEnviroPanel::getStandsDataOnString() const
{
    std::vector<std::string> records;
    for (const auto& enviro : arrayOfEnviroPVKs)
        for (const auto& stand : enviro->getStands())
            records.push_back(stand->getAllDataOnString());
    return runtime::join(records, STRING_SPLITTER_OF_STANDS_DATA);
}

void GamePlayEnviroPanel::updateStandsData(std::string_view stands) const
{
    // Floors without stands are saved as an empty text, which holds no record to read.
    if (stands.empty())
        return;
    // The pieces are views into the saved text, so whatever has to last longer must be copied.
    for (const std::string_view record : runtime::split(stands, STRING_SPLITTER_OF_STANDS_DATA)) {
        const auto fields = runtime::split(record, Stand::STRING_SPLITTER_PER_DATA);
        getEnviroPVK(StringOperation::readId(fields.at(Stand::enviroField))).attachLoadedStand(fields);
    }
}

// Writes one record for each floor, even one without sales, so that the position in the list tells
// whose it is.
std::string GamePlayEnviroPanel::getEnviroSellingDataOnString() const
{
    std::vector<std::string> records;
    for (const auto& enviro : arrayOfEnviroPVKs)
        records.push_back(enviro->getSellingDataOnString());
    return runtime::join(records, STRING_SPLITTER_OF_ENVIRO_SELLING_DATA);
}

void GamePlayEnviroPanel::updateEnviroSellingData(std::string_view selling) const
{
    if (selling.empty())
        return;
    const auto records = runtime::split(selling, STRING_SPLITTER_OF_ENVIRO_SELLING_DATA);
    // Picked by floor id, which matches the order of writing. Reordering the floors would give
    // totals to the wrong one.
    for (const auto& enviro : arrayOfEnviroPVKs)
        enviro->updateSellingData(rowOf(records, enviro->getIdEnviro()));
}

} // namespace game
