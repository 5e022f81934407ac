#pragma once

#include "Signal.h"

#include <string_view>

namespace synth {

/// The effect or voice clip with this symbol, in mono at its final level. Throws if there is none.
Signal effect(std::string_view symbol);

} // namespace synth
