#pragma once

#include "host/Sdl.h"
#include "host/Subsystem.h"
#include "runtime/Platform.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

namespace host {

/// Without an audio device it is silent.
class SdlAudio : public runtime::Audio {
public:
    explicit SdlAudio(const std::filesystem::path& assetFolder);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void playMusic(std::string_view symbol, double volume) override;
    void setMusicVolume(double volume) override;
    void stopMusic() override;
    void playEffect(std::string_view symbol, double volume) override;

private:
    std::string fileOf(std::string_view symbol) const { return (folder / symbol).concat(".ogg").string(); }

    Subsystem subsystem{SDL_INIT_AUDIO};
    std::filesystem::path folder;
    bool isOpen = false;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace host
