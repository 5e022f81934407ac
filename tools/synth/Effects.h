#pragma once

#include "Signal.h"

#include <string_view>

namespace synth {

/// The effect or voice clip with this symbol, in mono at its final level. Throws if there is none.
Signal effect(std::string_view symbol);
/// Throws if the effects at their levels could clip where the game starts several at once.
void checkHeadroom();

} // namespace synth
