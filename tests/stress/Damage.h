#pragma once

#include "MemoryStores.h"
#include "Shopkeeper.h"

#include <cstdint>

namespace play {

/// A saved game in a form that can be edited at any depth: a line for each slot, one character for each separator,
/// and braces round what is nested in Base64. A list of two numbers reads "0:0:120:MD,1:0:80:MD".
std::string unfold(const std::string& savedString);
/// The way back, from any text at all.
std::string fold(std::string_view unfolded);

/// Changes a number, or cuts, repeats or overwrites a piece of an unfolded record.
void mutate(std::string& unfolded, runtime::Random& random);

/// Hands saved games to the real game, to see what it makes of them.
class Trial {
public:
    enum Verdict { refused, played, tooPoorToOpen };

    /// Throws unless the game either refuses the record and leaves it untouched, or plays a day from it and writes
    /// only sound saves.
    Verdict continueFrom(const std::string& savedString);

private:
    Verdict playDay();

    MemoryStores stores;
    Shopkeeper player{stores, 1};
};

} // namespace play
