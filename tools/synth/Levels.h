#pragma once

#include <array>
#include <string_view>

/// The mixer adds its channels and clips the sum, so the sounds share full scale between them.
namespace synth::levels {

inline constexpr double musicLoudness = 0.038; // RMS above the deep bass
inline constexpr double musicPeak = 0.24;
/// The game starts its tunes at this share of their level (SoundManager::DEFAULT_BGM_VOLUME), and the effects and the
/// voice at their full level.
inline constexpr double defaultMusicVolume = 0.8;

/// Every effect and the voice come out at this active level (activeLevelOf), -27.5 dBFS: alike, so that none is lost
/// among the others, and a little above the music at its default volume, which comes to about -29.5 dBFS.
inline constexpr double effectLoudness = 0.0422;

inline constexpr double ceiling = 0.97; // encoding moves peaks a little

/// Sounds that the game can start at one moment. Their peaks together, at the default volumes, stay below the ceiling.
struct Crowd {
    std::string_view when;
    double music = 0; // the tune's share of its level
    int coins = 0;
    int notices = 0;
    int voices = 0;
    int clicks = 0;
    int pops = 0;
};

inline constexpr std::array crowds{
    Crowd{.when = "six customers pay at once on the loudest bar of a tune", .music = defaultMusicVolume, .coins = 6},
    // The music stops as the shop closes.
    Crowd{.when = "the day report, a quest notice and an achievement come up as the last coins ring",
          .coins = 2,
          .notices = 3,
          .voices = 1},
    Crowd{.when = "a stand is tapped as a quest notice shows, over the tune and two coins",
          .music = defaultMusicVolume,
          .coins = 2,
          .notices = 1,
          .pops = 1},
    Crowd{.when = "a button is clicked as an achievement shows, over the tune and two coins",
          .music = defaultMusicVolume,
          .coins = 2,
          .notices = 1,
          .clicks = 1},
};

} // namespace synth::levels
