/*
 * Bends even progress into the chosen curve.
 */
#include "runtime/Tween.h"

#include <cmath>
#include <numbers>

namespace runtime {

double eased(Ease ease, double progress)
{
    constexpr double elasticPeriod = 0.3;
    switch (ease) {
    case Ease::inOutSine:
        return (1 - std::cos(progress * std::numbers::pi)) / 2;
    case Ease::outCirc:
        return std::sqrt(progress * (2 - progress));
    case Ease::outElastic:
        // The swing halves with every tenth of the way. At 1 it is down to about 0.0005, so the
        // curve ends at about 1.0005.
        return 1 - std::exp2(-10 * progress) * std::cos(progress * 2 * std::numbers::pi / elasticPeriod);
    case Ease::linear:
        break;
    }
    return progress;
}

} // namespace runtime
