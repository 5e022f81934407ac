/*
 * Plays one looping tune and many short effects through SDL_mixer, reading both from the sounds
 * folder. The tune is decoded as it plays and so needs its bytes kept, while effects are decoded
 * whole and cached by symbol. Whenever a tune starts or its volume is set, a silent one is paused
 * with its place and the time noted.
 */
#include "host/SdlAudio.h"

#include "runtime/Files.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int mostEffectsAtOnce = 48;

// 0.5 gives 64 of 128. Anything under 1/256 rounds to 0, which counts as silence for the music.
int mixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::SdlAudio(const std::filesystem::path& assetFolder, Clock clock)
    : folder(assetFolder / "sounds"), now(std::move(clock))
{
    withoutDriverNoise([this] {
        isOpen = subsystem.isRunning() && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0;
    });
    if (isOpen)
        Mix_AllocateChannels(mostEffectsAtOnce);
}

SdlAudio::~SdlAudio()
{
    // Music and effects have to be freed while the mixer is still open.
    music.reset();
    effects.clear();
    if (isOpen)
        Mix_CloseAudio();
    Mix_Quit();
}

// The stream reads `bytes` in place, so they must outlive it; an empty or absent file gives a null
// stream.
SDL_RWops* SdlAudio::read(std::string_view symbol, std::string& bytes) const
{
    bytes = runtime::readFile((folder / symbol).concat(".ogg")).value_or("");
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void SdlAudio::playMusic(std::string_view symbol, double volume)
{
    if (!isOpen)
        return;
    music.reset(); // before the bytes it is decoded from go
    music.reset(Mix_LoadMUS_RW(read(symbol, musicBytes), 1));
    silenced.reset();
    Mix_VolumeMusic(mixerVolume(volume));
    Mix_PlayMusic(music.get(), -1);
    pauseMusicWhileSilent();
}

void SdlAudio::setMusicVolume(double volume)
{
    if (!isOpen)
        return;
    Mix_VolumeMusic(mixerVolume(volume));
    pauseMusicWhileSilent();
}

void SdlAudio::stopMusic()
{
    music.reset();
    silenced.reset();
}

double SdlAudio::musicPosition() const
{
    return music ? std::max(Mix_GetMusicPosition(music.get()), 0.0) : 0;
}

// A tune that nobody can hear is not worth decoding. It is only held, and when it is heard again it goes on from
// where it would be had it played on, going round as often as it would have looped.
void SdlAudio::pauseMusicWhileSilent()
{
    if (!music)
        return;
    const bool isSilent = Mix_VolumeMusic(-1) == 0;
    if (isSilent && !silenced) {
        silenced.emplace(musicPosition(), now());
        Mix_PauseMusic();
    } else if (!isSilent && silenced) {
        const auto [position, since] = *std::exchange(silenced, std::nullopt);
        const double length = Mix_MusicDuration(music.get());
        Mix_ResumeMusic();
        // Held at 50 s for 30 s, a tune of 60 s goes on at 20 s. Without a known length, it goes
        // on from where it was held.
        if (length > 0)
            Mix_SetMusicPosition(std::fmod(position + std::max(now() - since, 0.0), length));
    }
}

void SdlAudio::playEffect(std::string_view symbol, double volume)
{
    const int channel = isOpen ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return;
    // A sound that failed to load leaves a null entry and is tried again next time.
    auto& effect = effects[std::string(symbol)];
    if (!effect) {
        std::string bytes;
        effect.reset(Mix_LoadWAV_RW(read(symbol, bytes), 1));
    }
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, effect.get(), 0);
}

} // namespace host
