#pragma once

#include "runtime/Platform.h"
#include "runtime/Singleton.h"

namespace game {

/// Plays the game's sounds at the player's three volumes.
class SoundManager : public runtime::Singleton<SoundManager> {
public:
    static constexpr double DEFAULT_BGM_VOLUME = 0.8;
    static constexpr double DEFAULT_SFX_VOLUME = 1;
    static constexpr double DEFAULT_VOI_VOLUME = 1;

    explicit SoundManager(runtime::Audio& output) : audio(output) {}

    // A tune loops, in place of the one before it.
    void play_BGM_MainMenu() { audio.playMusic("BGM_MainMenu", heard(volumeAllBGMs)); }
    void play_BGM_WorldMap() { audio.playMusic("BGM_WorldMap", heard(volumeAllBGMs)); }
    void play_BGM_GamePlay() { audio.playMusic("BGM_GamePlay", heard(volumeAllBGMs)); }
    /// Only the music: effects and the voice always play to their end.
    void stopAllSounds() { audio.stopMusic(); }

    void play_sFX_Drip() { audio.playEffect("SFX_Drip", heard(volumeAllSFXs)); }
    void play_sFX_CoinCling() { audio.playEffect("SFX_CoinCling", heard(volumeAllSFXs)); }
    void play_sFX_Notification() { audio.playEffect("SFX_Notification", heard(volumeAllSFXs)); }
    void play_sFX_PlugSeed() { audio.playEffect("SFX_PlugSeed", heard(volumeAllSFXs)); }
    void play_vOI_Yap() { audio.playEffect("VOI_Yap", heard(volumeAllVoices)); }

    double getBGMVolume() const { return volumeAllBGMs; }
    double getSFXVolume() const { return volumeAllSFXs; }
    double getVoiceVolume() const { return volumeAllVoices; }
    void setBGMVolume(double volume);
    void setSFXVolume(double volume) { volumeAllSFXs = volume; }
    void setVoiceVolume(double volume) { volumeAllVoices = volume; }

    /// Silences everything and leaves the volumes as the player set them, so a save never holds the silence.
    void setMuted(bool isMuted);

private:
    double heard(double volume) const { return muted ? 0 : volume; }

    runtime::Audio& audio;
    double volumeAllBGMs = DEFAULT_BGM_VOLUME;
    double volumeAllSFXs = DEFAULT_SFX_VOLUME;
    double volumeAllVoices = DEFAULT_VOI_VOLUME;
    bool muted = false;
};

} // namespace game
