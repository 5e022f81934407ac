/*
 * Muting and music volume changes go straight to the output, both passing through `heard`.
 */
#include "game/SoundManager.h"

namespace game {

void SoundManager::setBGMVolume(double volume)
{
    volumeAllBGMs = volume;
    audio.setMusicVolume(heard(volumeAllBGMs));
}

void SoundManager::setMuted(bool isMuted)
{
    muted = isMuted;
    audio.setMusicVolume(heard(volumeAllBGMs));
}

} // namespace game
