#include "Effects.h"

#include "Levels.h"
#include "Voice.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

/// One ringing sine. Times are in seconds, pitches in hertz.
struct Partial {
    double start = 0;
    double pitch = 0;
    double gain = 1;
    double attack = 0.001;
    double hold = 0;
    double decay = 0;
    double bend = 0; // how far off the pitch begins, as a fraction of it
    double bendTime = 0.02;
};

void add(Signal& signal, const Partial& partial)
{
    const std::size_t first = framesIn(partial.start);
    double phase = 0;
    for (std::size_t frame = first; frame < signal.size(); ++frame) {
        const double t = secondsAt(frame - first);
        const double envelope = ease(t / partial.attack) * std::exp(-std::fdim(t, partial.hold) / partial.decay);
        signal[frame] += partial.gain * envelope * std::sin(phase);
        phase += tau * partial.pitch * (1 + partial.bend * std::exp(-t / partial.bendTime)) / sampleRate;
    }
}

/// A bubble rises in pitch as it closes. It is over before a held button repeats.
Signal drip()
{
    Signal signal(framesIn(0.095));
    add(signal, {.pitch = 1480, .attack = 0.002, .hold = 0.012, .decay = 0.02, .bend = -0.6, .bendTime = 0.026});
    add(signal, {.pitch = 390, .gain = 0.25, .attack = 0.002, .decay = 0.01});
    return signal;
}

/// A coin lands on others and rings, above the pitch of the tunes. Its notes, D and A, belong to the keys of all
/// three.
Signal coin()
{
    Signal signal(framesIn(0.55));
    add(signal, {.pitch = 2349, .hold = 0.025, .decay = 0.014});
    add(signal, {.pitch = 5610, .gain = 0.3, .decay = 0.015});
    add(signal, {.start = 0.05, .pitch = 3520, .hold = 0.05, .decay = 0.1});
    add(signal, {.start = 0.05, .pitch = 3531, .gain = 0.15, .attack = 0.06, .decay = 0.16});
    add(signal, {.start = 0.05, .pitch = 6090, .gain = 0.2, .decay = 0.05});
    add(signal, {.start = 0.05, .pitch = 8210, .gain = 0.12, .decay = 0.025});
    return signal;
}

/// Four small bells up a chord of G major; the last rings on.
Signal notice()
{
    constexpr std::array pitches{987.8, 1174.7, 1568.0, 1975.5};
    Signal signal(framesIn(1.0));
    double start = 0;
    for (const double pitch : pitches) {
        const double decay = pitch == pitches.back() ? 0.19 : 0.035;
        add(signal, {.start = start, .pitch = pitch, .attack = 0.003, .hold = 0.055, .decay = decay});
        add(signal, {.start = start, .pitch = pitch * 2, .gain = 0.22, .attack = 0.003, .decay = decay});
        add(signal, {.start = start, .pitch = pitch * 2.76, .gain = 0.12, .decay = 0.03});
        start += 0.095;
    }
    return signal;
}

/// A cork leaves a hollow block: a falling thump under the short, uneven overtones of wood.
Signal pop()
{
    Signal signal(framesIn(0.18));
    add(signal, {.pitch = 250, .hold = 0.008, .decay = 0.028, .bend = 1.3, .bendTime = 0.012});
    add(signal, {.pitch = 660, .gain = 0.9, .hold = 0.006, .decay = 0.026});
    add(signal, {.pitch = 1130, .gain = 0.55, .decay = 0.018});
    add(signal, {.pitch = 1790, .gain = 0.4, .decay = 0.011});
    add(signal, {.pitch = 2870, .gain = 0.25, .decay = 0.005});
    return signal;
}

/// Fades the end so that nothing clicks, and brings the sound to the level that all effects share.
Signal finish(Signal signal)
{
    const double fade = secondsAt(signal.size()) / 5;
    for (std::size_t frame = 0; frame < signal.size(); ++frame)
        signal[frame] *= ease(secondsAt(signal.size() - 1 - frame) / fade);
    amplify(signal, levels::effectLoudness / activeLevelOf(signal, 1));
    return signal;
}

} // namespace

Signal effect(std::string_view symbol)
{
    if (symbol == "SFX_Drip")
        return finish(drip());
    if (symbol == "SFX_CoinCling")
        return finish(coin());
    if (symbol == "SFX_Notification")
        return finish(notice());
    if (symbol == "SFX_PlugSeed")
        return finish(pop());
    if (symbol == "VOI_Yap")
        return finish(yap());
    throw std::runtime_error("no effect is called " + std::string(symbol));
}

void checkHeadroom()
{
    const double coin = peakOf(effect("SFX_CoinCling"));
    const double notice = peakOf(effect("SFX_Notification"));
    const double voice = peakOf(effect("VOI_Yap"));
    const double click = peakOf(effect("SFX_Drip"));
    const double pop = peakOf(effect("SFX_PlugSeed"));
    for (const levels::Crowd& crowd : levels::crowds) {
        const double peak = crowd.music * levels::musicPeak + crowd.coins * coin + crowd.notices * notice +
                            crowd.voices * voice + crowd.clicks * click + crowd.pops * pop;
        if (peak > levels::ceiling)
            throw std::runtime_error("the mixer would clip when " + std::string(crowd.when));
    }
}

} // namespace synth
