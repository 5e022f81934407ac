#include "host/SdlAudio.h"

#include <cmath>

namespace host {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int mostEffectsAtOnce = 48;

int mixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// A tune that nobody can hear is not worth decoding.
void pauseMusicWhileSilent()
{
    if (Mix_VolumeMusic(-1) == 0)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

} // namespace

SdlAudio::SdlAudio(const std::filesystem::path& assetFolder) : folder(assetFolder / "sounds")
{
    withoutDriverNoise([this] {
        isOpen = subsystem.isRunning() && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0;
    });
    if (isOpen)
        Mix_AllocateChannels(mostEffectsAtOnce);
}

SdlAudio::~SdlAudio()
{
    music.reset();
    effects.clear();
    if (isOpen)
        Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::playMusic(std::string_view symbol, double volume)
{
    if (!isOpen)
        return;
    music.reset(Mix_LoadMUS(fileOf(symbol).c_str()));
    setMusicVolume(volume);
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
}

void SdlAudio::playEffect(std::string_view symbol, double volume)
{
    const int channel = isOpen ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return;
    auto& effect = effects[std::string(symbol)];
    if (!effect)
        effect.reset(Mix_LoadWAV(fileOf(symbol).c_str()));
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, effect.get(), 0);
}

} // namespace host
