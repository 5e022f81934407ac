// Looks for a saved game that passes the check and then cannot be played. Its inputs are unfolded records, so that
// mutations reach into the nested encodings, and what it finds can be read.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/save_fuzzer -max_total_time=600 -max_len=30000 -len_control=0 -jobs=2

#include "Damage.h"
#include "SavedGame.h"
#include "game/SaveLoadManager.h"

#include <algorithm>

namespace {

std::string textOf(const std::uint8_t* data, std::size_t size)
{
    return {data, data + size};
}

bool isSound(const std::string& savedString)
{
    return game::SaveLoadManager::decode(savedString).has_value();
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    using play::SavedGame;
    static const std::array starts{play::unfold(SavedGame{.stands = {{}}}.savedString()),
                                   play::unfold(SavedGame::lateGame(2).savedString())};
    runtime::Random random(seed);

    // More damage seldom heals a record, so most lines of descent stay among the sound ones.
    std::string unfolded = textOf(data, size);
    if (unfolded.empty() || (random.below(8) > 0 && !isSound(play::fold(unfolded))))
        unfolded = starts[seed % starts.size()];
    else if (random.below(3) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    play::mutate(unfolded, random);
    unfolded.resize(std::min(unfolded.size(), maxSize));
    std::ranges::copy(unfolded, data);
    return unfolded.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Walking through the menu only to be refused would take most of the time, and always go the same way.
    if (const std::string savedString = play::fold(textOf(data, size)); isSound(savedString))
        play::Trial().continueFrom(savedString);
    return 0;
}
