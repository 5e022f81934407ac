// Records what the game's mixer plays and prints the levels of its sounds as Markdown tables: each sound alone at the
// default volumes, the busiest place at fast speed, and six coins at once over every stretch of each tune.

#include "MemoryStores.h"
#include "SavedGame.h"
#include "Shopkeeper.h"
#include "Signal.h"
#include "game/SoundManager.h"
#include "host/SdlAudio.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using game::SoundManager;

constexpr std::size_t channels = 2;
constexpr double fullScale = 32768;

const std::vector<std::string> tunes{"BGM_MainMenu", "BGM_WorldMap", "BGM_GamePlay"};
const std::vector<std::string> effects{"SFX_Drip", "SFX_CoinCling", "SFX_Notification", "SFX_PlugSeed", "VOI_Yap"};

/// A sound started, or with no symbol the music stopped, so many seconds into a recording.
struct Cue {
    double time = 0;
    std::string symbol;
    double volume = 1;
};

double defaultVolumeOf(const std::string& symbol)
{
    if (symbol.starts_with("BGM_"))
        return SoundManager::DEFAULT_BGM_VOLUME;
    return symbol.starts_with("VOI_") ? SoundManager::DEFAULT_VOI_VOLUME : SoundManager::DEFAULT_SFX_VOLUME;
}

/// What the mixer hands to the device, as the game's own audio output plays it.
class Recorder {
public:
    /// Plays the cues, which are in order of time, and keeps the first `seconds` of what comes out.
    static synth::Signal record(const std::vector<Cue>& cues, double seconds)
    {
        Recorder recorder(cues, synth::framesIn(seconds));
        Mix_SetPostMix([](void* self, Uint8* stream, int bytes) { static_cast<Recorder*>(self)->take(stream, bytes); },
                       &recorder);
        while (!recorder.isDone)
            SDL_Delay(1);
        Mix_SetPostMix(nullptr, nullptr);
        return std::move(recorder.heard);
    }

private:
    Recorder(const std::vector<Cue>& toPlay, std::size_t frames)
        : audio(host::findAssetFolder()), cues(toPlay), wanted(frames * channels)
    {
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0)
            throw std::runtime_error("the mixer would not open on SDL's disk device");
        heard.reserve(wanted);
    }

    /// Runs on the mixer's thread, after each buffer has been mixed. A cue starts with the next buffer, much as a
    /// sound that the game starts during a frame waits for the next one.
    void take(const Uint8* stream, int bytes)
    {
        if (isDone)
            return;
        if (hasBegun) {
            const auto* samples = reinterpret_cast<const Sint16*>(stream);
            for (std::size_t i = 0; i < static_cast<std::size_t>(bytes) / sizeof(Sint16); ++i)
                heard.push_back(samples[i] / fullScale);
        }
        hasBegun = true;
        startCuesDue();
        if (heard.size() >= wanted) {
            heard.resize(wanted);
            isDone = true;
        }
    }

    void startCuesDue()
    {
        const double now = synth::secondsAt(heard.size() / channels);
        for (; next < cues.size() && cues[next].time <= now; ++next) {
            const Cue& cue = cues[next];
            if (cue.symbol.empty())
                audio.stopMusic();
            else if (cue.symbol.starts_with("BGM_"))
                audio.playMusic(cue.symbol, cue.volume);
            else
                audio.playEffect(cue.symbol, cue.volume);
        }
    }

    host::SdlAudio audio;
    const std::vector<Cue>& cues;
    std::size_t next = 0;
    std::size_t wanted;
    synth::Signal heard;
    bool hasBegun = false;
    std::atomic<bool> isDone = false;
};

struct Levels {
    double active = 0;
    double peak = 0;
    std::size_t clipped = 0;
};

Levels levelsOf(const synth::Signal& recording)
{
    const double top = 32767 / fullScale;
    return {synth::activeLevelOf(recording, channels), synth::peakOf(recording),
            static_cast<std::size_t>(
                std::ranges::count_if(recording, [&](double sample) { return sample >= top || sample <= -1; }))};
}

std::string decibels(double level)
{
    return (std::ostringstream() << std::fixed << std::setprecision(1) << synth::dBFS(level)).str();
}

/// The busiest game there is, ten Best Cars and every upgrade, trades a Sunday at the Market at fast speed. Notes
/// what it plays, from the opening until the day report and its notices have settled.
std::vector<Cue> busiestDay()
{
    play::MemoryStores stores;
    stores.set(play::saveStore, play::saveKey, play::SavedGame::lateGame().savedString());
    play::Shopkeeper player(stores, 1);
    player.continueGame();
    player.goTo(play::Shopkeeper::market);
    player.dismissNotices();
    player.press("startNextDay_btn");
    player.dismissNotices();
    player.sounds();

    std::vector<Cue> cues;
    double now = 0;
    std::string music;
    const auto note = [&] {
        for (const std::string& symbol : player.sounds())
            cues.push_back({now, symbol, defaultVolumeOf(symbol)});
        if (!music.empty() && player.ears.music.empty())
            cues.push_back({now, "", 0});
        music = player.ears.music;
    };
    constexpr double frame = 1.0 / 60;
    const auto step = [&] {
        player.wait(frame);
        now += frame;
        note();
    };
    player.tap("PopUp_TodayStartConfirmation/yes_btn");
    note();
    while (!player.canTap("speedUpGame_mc"))
        step();
    player.tap("speedUpGame_mc");
    note();
    for (double settled = 0; settled < 4; settled = player.sees("PopUp_TodayReport") ? settled + frame : 0)
        step();
    return cues;
}

void printAlone()
{
    std::cout << "| sound, alone at its default volume | active level | peak |\n|---|---|---|\n";
    const auto printRow = [](const std::string& symbol, double seconds) {
        const Levels levels = levelsOf(Recorder::record({{0, symbol, defaultVolumeOf(symbol)}}, seconds));
        std::cout << "| " << symbol << " | " << decibels(levels.active) << " dBFS | " << decibels(levels.peak)
                  << " dBFS |" << std::endl;
    };
    for (const std::string& effect : effects)
        printRow(effect, 1.5);
    // Two minutes hold every tune once whole.
    for (const std::string& tune : tunes)
        printRow(tune, 120);
}

/// The market tune in the stretches that a day at fast and at normal speed lets the player hear.
void printMarketOpening()
{
    const synth::Signal tune = Recorder::record({{0, "BGM_GamePlay", SoundManager::DEFAULT_BGM_VOLUME}}, 120);
    std::cout << "\n| BGM_GamePlay, from | to | active level |\n|---|---|---|\n";
    for (int start = 0; start < 120; start += 15) {
        const auto from = tune.begin() + static_cast<std::ptrdiff_t>(synth::framesIn(start) * channels);
        const auto to = tune.begin() + static_cast<std::ptrdiff_t>(synth::framesIn(start + 15) * channels);
        std::cout << "| " << start << " s | " << start + 15 << " s | "
                  << decibels(synth::activeLevelOf(synth::Signal(from, to), channels)) << " dBFS |\n";
    }
}

void printBusiest()
{
    const std::vector<Cue> cues = busiestDay();
    const double seconds = cues.back().time + 2;
    const Levels levels = levelsOf(Recorder::record(cues, seconds));

    // A coin rings for half a second.
    constexpr double ringing = 0.55;
    std::map<std::string, int> counts;
    long mostCoinsAtOnce = 0;
    for (const Cue& cue : cues) {
        ++counts[cue.symbol.empty() ? "(music stops)" : cue.symbol];
        if (cue.symbol == "SFX_CoinCling")
            mostCoinsAtOnce = std::max(mostCoinsAtOnce, std::ranges::count_if(cues, [&](const Cue& other) {
                                           return other.symbol == cue.symbol && other.time >= cue.time &&
                                                  other.time < cue.time + ringing;
                                       }));
    }
    std::cout << "\nThe busiest place at fast speed, " << std::fixed << std::setprecision(1) << seconds
              << " s from the opening to the settled day report: peak " << decibels(levels.peak) << " dBFS, "
              << levels.clipped << " samples clipped, at most " << mostCoinsAtOnce << " coins ringing at once. Played:";
    for (const auto& [symbol, count] : counts)
        std::cout << ' ' << symbol << " x" << count;
    std::cout << '\n';
}

void printSixCoins()
{
    constexpr double every = 0.6;
    constexpr double seconds = 120;
    std::cout << "\n| six coins together every " << every << " s over | peak | clipped samples |\n|---|---|---|\n";
    for (const std::string& tune : tunes) {
        std::vector<Cue> cues{{0, tune, SoundManager::DEFAULT_BGM_VOLUME}};
        for (double time = every; time < seconds - 1; time += every)
            cues.insert(cues.end(), 6, {time, "SFX_CoinCling", SoundManager::DEFAULT_SFX_VOLUME});
        const Levels levels = levelsOf(Recorder::record(cues, seconds));
        std::cout << "| " << tune << " | " << decibels(levels.peak) << " dBFS | " << levels.clipped << " |"
                  << std::endl;
    }
}

} // namespace

int main()
{
    // The disk device takes what the mixer makes as fast as it comes, and throws it away: the recorder keeps it.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    try {
        printAlone();
        printMarketOpening();
        printBusiest();
        printSixCoins();
    } catch (const std::exception& error) {
        std::cerr << "listen: " << error.what() << '\n';
        return 1;
    }
}
