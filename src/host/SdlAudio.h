#pragma once

#include "host/Sdl.h"
#include "host/Subsystem.h"
#include "runtime/Platform.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace host {

/// Without an audio device it is silent.
class SdlAudio : public runtime::Audio {
public:
    /// Seconds on a steady clock.
    using Clock = std::function<double()>;

    explicit SdlAudio(const std::filesystem::path& assetFolder, Clock clock = secondsSinceStart);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void playMusic(std::string_view symbol, double volume) override;
    void setMusicVolume(double volume) override;
    void stopMusic() override;
    void playEffect(std::string_view symbol, double volume) override;

    /// Where the music is, in seconds from the start of the track; 0 without any.
    double musicPosition() const;

private:
    static double secondsSinceStart() { return static_cast<double>(SDL_GetTicks64()) / 1000; }

    void pauseMusicWhileSilent();
    /// The sound's file, read whole: one that is not a regular file is silence rather than a wait.
    SDL_RWops* read(std::string_view symbol, std::string& bytes) const;

    Subsystem subsystem{SDL_INIT_AUDIO};
    std::filesystem::path folder;
    bool isOpen = false;
    Clock now;
    /// What the music is decoded from, for as long as it plays.
    std::string musicBytes;
    Owned<Mix_Music, Mix_FreeMusic> music;
    /// While the music is silenced: where it stood then, and when that was.
    std::optional<std::pair<double, double>> silenced;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace host
