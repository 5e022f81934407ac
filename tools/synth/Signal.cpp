/*
 * Basic measures and conversions on sample buffers, which the synthesis code shares. Apart from
 * amplify, which scales its signal in place, the functions leave their input alone.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace synth {

std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double secondsAt(std::size_t frame)
{
    return static_cast<double>(frame) / sampleRate;
}

double ease(double x)
{
    // Clamping comes first because the cubic turns back outside 0 to 1.
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double peakOf(const Signal& signal)
{
    double peak = 0;
    for (const double sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Signal& signal, double gain)
{
    for (double& sample : signal)
        sample *= gain;
}

double activeLevelOf(const Signal& signal, std::size_t channels)
{
    const std::size_t block = framesIn(0.01) * channels;
    std::vector<double> energies;
    // The last block may be shorter than the rest, hence the min here and in the sample count
    // below.
    for (std::size_t start = 0; start < signal.size(); start += block) {
        const auto end = signal.begin() + static_cast<std::ptrdiff_t>(std::min(signal.size(), start + block));
        energies.push_back(std::transform_reduce(signal.begin() + static_cast<std::ptrdiff_t>(start), end, 0.0,
                                                 std::plus{}, [](double sample) { return sample * sample; }));
    }
    // 20 dB is a factor of 100 in energy. The maximum needs at least one block, so the signal must
    // not be empty.
    const double threshold = std::ranges::max(energies) / 100;
    double energy = 0;
    std::size_t samples = 0;
    for (std::size_t index = 0; index < energies.size(); ++index) {
        // In a silent signal the threshold is 0 too, and the second test keeps its blocks out.
        if (energies[index] >= threshold && energies[index] > 0) {
            energy += energies[index];
            samples += std::min(block, signal.size() - index * block);
        }
    }
    return samples == 0 ? 0 : std::sqrt(energy / static_cast<double>(samples));
}

double dBFS(double level)
{
    return 20 * std::log10(level);
}

} // namespace synth
