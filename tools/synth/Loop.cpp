/*
 * Turns a rendered performance of a tune into a stereo loop that repeats without a seam. The
 * score's header lines give the length of one pass, and makeLoop checks the performance against it
 * and folds what rings on past the end back onto the start. The folded loop is then scaled to the
 * music loudness and limited to the music peak.
 */
#include "Loop.h"

#include "Levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace synth {
namespace {

constexpr std::size_t channels = 2;
constexpr double longestTail = 20; // seconds

double numberAfter(const std::string& score, const std::string& label)
{
    // The newline ties the label to the start of a line, so the same text further along a line
    // does not match.
    const std::size_t at = score.find('\n' + label);
    if (at == std::string::npos)
        throw std::runtime_error("the score has no line that begins \"" + label + '"');
    return std::stod(score.substr(at + 1 + label.size()));
}

/// RMS without the deep bass, which the ear hardly counts and a phone does not play.
double loudnessOf(const Signal& stereo)
{
    constexpr double smoothing = tau * 100 / sampleRate;
    std::array<double, channels> bass{};
    double energy = 0;
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        double& low = bass[i % channels];
        low += smoothing * (stereo[i] - low);
        energy += (stereo[i] - low) * (stereo[i] - low);
    }
    return std::sqrt(energy / static_cast<double>(stereo.size()));
}

/// Dips the gain around the few accents that pass `peak`. Each sweep goes round twice to carry a dip over the join.
void limit(Signal& stereo, double peak)
{
    // Gain change per frame: a full swing takes 20 ms down and 200 ms up, so a dip to 0.5 begins
    // 10 ms before its accent and recovers over 100 ms.
    constexpr double attack = 1 / (0.02 * sampleRate);
    constexpr double release = 1 / (0.2 * sampleRate);
    const std::size_t frames = stereo.size() / channels;
    std::vector<double> gain(frames, 1);
    // Both channels share the gain of the louder one, which keeps the stereo balance.
    for (std::size_t i = 0; i < stereo.size(); ++i)
        gain[i / channels] = std::min(gain[i / channels], peak / std::max(peak, std::abs(stereo[i])));
    for (std::size_t i = 1; i < 2 * frames; ++i)
        gain[i % frames] = std::min(gain[i % frames], gain[(i - 1) % frames] + release);
    for (std::size_t i = 2 * frames; i > 0; --i)
        gain[(i - 1) % frames] = std::min(gain[(i - 1) % frames], gain[i % frames] + attack);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] *= gain[i / channels];
}

} // namespace

double loopSeconds(const std::string& score)
{
    // 32 beats at a tempo of 120 give 32 * 60 / 120 = 16 seconds.
    return numberAfter(score, "N:Loop of ") * 60 / numberAfter(score, "Q:1/4=");
}

Signal makeLoop(const Signal& performance, double seconds)
{
    Signal loop(framesIn(seconds) * channels);
    if (performance.size() < loop.size() || performance.size() > framesIn(seconds + longestTail) * channels)
        throw std::runtime_error("the performance is not as long as the score says its loop is");
    // Silence has no loudness to divide by below.
    if (peakOf(performance) == 0)
        throw std::runtime_error("the performance is silent");
    // The loop holds whole frames, so wrapped samples stay in their own channel.
    for (std::size_t i = 0; i < performance.size(); ++i)
        loop[i % loop.size()] += performance[i];
    // Scaling comes before limiting because the peak is an absolute level.
    amplify(loop, levels::musicLoudness / loudnessOf(loop));
    limit(loop, levels::musicPeak);
    return loop;
}

} // namespace synth
