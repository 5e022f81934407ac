#pragma once

#include "Signal.h"

namespace synth {

/// A child's cheerful "yap!", in mono.
Signal yap();

} // namespace synth
