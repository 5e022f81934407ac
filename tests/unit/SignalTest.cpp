#include "Signal.h"

#include <gmock/gmock.h>

#include <cmath>

namespace synth {
namespace {

/// A sine of this amplitude for `seconds`, then silence for as long again.
Signal burst(double amplitude, double seconds)
{
    Signal signal(2 * framesIn(seconds));
    for (std::size_t frame = 0; frame < framesIn(seconds); ++frame)
        signal[frame] = amplitude * std::sin(tau * 1000 * secondsAt(frame));
    return signal;
}

TEST(ActiveLevel, CountsOnlyWhatSounds)
{
    // The silence after a short sound, and a tail too faint to hear over others, do not make it quieter.
    Signal withTail = burst(0.5, 0.2);
    for (std::size_t frame = framesIn(0.2); frame < withTail.size(); ++frame)
        withTail[frame] = 0.004 * std::sin(tau * 1000 * secondsAt(frame));
    for (const Signal& signal : {burst(0.5, 0.2), burst(0.5, 1), withTail})
        EXPECT_NEAR(activeLevelOf(signal, 1), 0.5 / std::sqrt(2), 0.002);

    // Of stereo, both channels count.
    Signal stereo;
    for (const double sample : burst(0.5, 0.2))
        stereo.insert(stereo.end(), {sample, sample / 2});
    EXPECT_NEAR(activeLevelOf(stereo, 2), 0.5 / std::sqrt(2) * std::sqrt(0.625), 0.002);

    EXPECT_EQ(activeLevelOf(Signal(100), 1), 0);
}

} // namespace
} // namespace synth
