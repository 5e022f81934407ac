#include "Signal.h"

#include <algorithm>
#include <cmath>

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

} // namespace synth
