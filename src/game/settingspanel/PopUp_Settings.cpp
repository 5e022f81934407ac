/*
 * Links three sliders to the sound manager through a table that pairs each volume's name with its
 * slider, getter and setter. Opening the popup builds fresh volume objects from the current
 * levels, and their changes bubble up to a handler that stores the new level.
 */
#include "game/settingspanel/PopUp_Settings.h"

#include "game/SoundManager.h"
#include "game/settingspanel/BarAdjuster.h"

namespace game {

namespace {

struct SoundGroup {
    std::string_view idName;
    std::string_view slider;
    double (SoundManager::*getVolume)() const;
    void (SoundManager::*setVolume)(double);
};

constexpr std::array<SoundGroup, 3> groups{{
    {"BGM", "barBGM_mc", &SoundManager::getBGMVolume, &SoundManager::setBGMVolume},
    {"SFX", "barSFX_mc", &SoundManager::getSFXVolume, &SoundManager::setSFXVolume},
    {"VOI", "barVoice_mc", &SoundManager::getVoiceVolume, &SoundManager::setVoiceVolume},
}};

void onEventScaleValueChanged(const SoundVolumeObject& volume)
{
    // The search must find a match, and does because reinitSettings names its volumes from this
    // same table.
    const SoundGroup& group = *std::ranges::find(groups, volume.idName, &SoundGroup::idName);
    std::invoke(group.setVolume, SoundManager::getInstance(), volume.getScaleValue());
}

} // namespace

void PopUp_Settings::init()
{
    on(SoundVolumeObject::EVENT_SCALE_VALUE_CHANGED, onEventScaleValueChanged);
    onClick("quitBtn_btn", [this] { removeUsingTween(); });
}

void PopUp_Settings::reinitSettings()
{
    attachUsingTween();
    arrayOfSoundVolumeObjects.removeAll();
    for (const SoundGroup& group : groups) {
        SoundVolumeObject& volume = arrayOfSoundVolumeObjects.attach(group.idName);
        // Set once attached, so this already bubbles and stores the level just read; the slider is
        // activated afterwards to show it.
        volume.setScaleValue(std::invoke(group.getVolume, SoundManager::getInstance()));
        child("setting_mc").child<BarAdjuster>(group.slider).activate(volume);
    }
}

} // namespace game
