#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr double sampleRate = 44100;
inline constexpr double tau = 2 * std::numbers::pi;

/// Samples with full scale at 1: mono for effects, interleaved stereo for tunes.
using Signal = std::vector<double>;

std::size_t framesIn(double seconds);
double secondsAt(std::size_t frame);

/// Rises smoothly from 0 to 1 as `x` does, and stays level outside that range.
double ease(double x);

double peakOf(const Signal& signal);
void amplify(Signal& signal, double gain);
/// The RMS of the part that sounds: of the 10 ms blocks that come within 20 dB of the loudest. It leaves out the
/// silences and faint tails that would make a short sound seem quieter than it is heard.
double activeLevelOf(const Signal& signal, std::size_t channels);
/// In decibels below full scale.
double dBFS(double level);

} // namespace synth
