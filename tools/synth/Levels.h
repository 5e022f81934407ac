#pragma once

/// The mixer adds its channels and clips the sum, so the sounds share full scale between them.
namespace synth::levels {

inline constexpr double musicLoudness = 0.038; // RMS above the deep bass
inline constexpr double musicPeak = 0.24;
inline constexpr double dripPeak = 0.17;
inline constexpr double coinPeak = 0.06;
inline constexpr double noticePeak = 0.095;
inline constexpr double popPeak = 0.34;
inline constexpr double voicePeak = 0.19;

inline constexpr double ceiling = 0.97; // encoding moves peaks a little

static_assert(musicPeak + 12 * coinPeak <= ceiling, "a dozen customers may pay at once");
static_assert(musicPeak + voicePeak + 5 * noticePeak + coinPeak <= ceiling, "several notices may show at once");

} // namespace synth::levels
