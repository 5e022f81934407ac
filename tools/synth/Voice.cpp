#include "Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace synth {
namespace {

/// The throat and mouth at one moment: pitch and the first three formants in hertz, then the two sources' strengths.
struct Pose {
    double time;
    double pitch;
    double f1;
    double f2;
    double f3;
    double voice;
    double breath;
};

constexpr std::array poses{
    Pose{0.000, 290, 340, 2750, 3600, 0.0, 0.00},  // tongue high
    Pose{0.015, 300, 350, 2750, 3600, 0.5, 0.02},  // "y"
    Pose{0.055, 335, 430, 2650, 3500, 0.7, 0.03},  // the jaw starts to drop
    Pose{0.125, 430, 950, 1850, 3200, 1.0, 0.06},  // "a"
    Pose{0.195, 490, 1050, 1650, 3150, 1.0, 0.06}, // the top of the cheer
    Pose{0.245, 455, 950, 1520, 3100, 0.8, 0.07},  // falling away
    Pose{0.275, 410, 480, 1100, 2850, 0.0, 0.00},  // the lips close
    Pose{0.335, 400, 480, 1050, 2800, 0.0, 0.00},  // and hold
    Pose{0.338, 400, 520, 1100, 2800, 0.0, 1.40},  // "p"
    Pose{0.355, 400, 650, 1300, 2900, 0.0, 0.35},  // a puff of air
    Pose{0.430, 400, 700, 1450, 3000, 0.0, 0.00},  // silence
};

Pose poseAt(double time)
{
    const Pose* next = std::ranges::upper_bound(&poses.front() + 1, &poses.back(), time, {}, &Pose::time);
    const Pose& from = *(next - 1);
    const double progress = (time - from.time) / (next->time - from.time);
    const auto blend = [&](double Pose::*field) { return std::lerp(from.*field, (*next).*field, progress); };
    return {time,
            blend(&Pose::pitch),
            blend(&Pose::f1),
            blend(&Pose::f2),
            blend(&Pose::f3),
            blend(&Pose::voice),
            blend(&Pose::breath)};
}

/// A two-pole resonance that leaves low frequencies at their level, so that several can be chained.
class Formant {
public:
    double filter(double input, double centre, double bandwidth)
    {
        const double radius = std::exp(-tau / 2 * bandwidth / sampleRate);
        const double b = 2 * radius * std::cos(tau * centre / sampleRate);
        const double c = -radius * radius;
        const double output = (1 - b - c) * input + b * last + c * beforeLast;
        beforeLast = last;
        last = output;
        return output;
    }

private:
    double last = 0;
    double beforeLast = 0;
};

double vocalFolds(double phase)
{
    double sum = 0;
    for (int harmonic = 1; harmonic <= 20; ++harmonic)
        sum += std::sin(harmonic * phase) / std::pow(harmonic, 0.7);
    return sum;
}

} // namespace

Signal yap()
{
    Signal signal(framesIn(poses.back().time));
    std::minstd_rand random; // unseeded, so every build breathes alike
    std::array<Formant, 4> tract;
    double phase = 0;
    double air = 0;
    for (std::size_t frame = 0; frame < signal.size(); ++frame) {
        const Pose pose = poseAt(secondsAt(frame));
        const double noise = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        air = std::lerp(air, noise, 0.15);
        const double waver = 1 + 0.008 * std::sin(tau * 23 * pose.time) + 0.005 * std::sin(tau * 61 * pose.time);
        phase += tau * pose.pitch * waver / sampleRate;

        double sample = pose.voice * vocalFolds(phase) + 2 * pose.breath * air;
        sample = tract[0].filter(sample, pose.f1, 190);
        sample = tract[1].filter(sample, pose.f2, 200);
        sample = tract[2].filter(sample, pose.f3, 300);
        signal[frame] = tract[3].filter(sample, 4500, 450);
    }
    return signal;
}

} // namespace synth
