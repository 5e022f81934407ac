#pragma once

#include "runtime/Scheduler.h"

#include <optional>

namespace runtime {

enum class Ease { linear, inOutSine, outCirc, outElastic };

/// How far a motion has come at `progress`, both from 0 to 1. The elastic curve overshoots on the way.
double eased(Ease ease, double progress);

/// A motion of the given properties from where they are when it starts.
struct Tween {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scaleY{};
    std::optional<double> alpha{};
    Seconds time{};
    Seconds delay{};
    Ease ease = Ease::linear;
    Callback onComplete{};
};

} // namespace runtime
