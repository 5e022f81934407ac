#pragma once

#include "Signal.h"

#include <string>

namespace synth {

/// The length of one pass of an ABC score, from its "Q:1/4=<tempo>" and "N:Loop of <count> beats" lines.
double loopSeconds(const std::string& score);

/// Cuts a stereo performance to `seconds`, lets its tail ring on over the start, and brings it to the music level.
Signal makeLoop(const Signal& performance, double seconds);

} // namespace synth
