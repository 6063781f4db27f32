/*
 * Keeps the sound switch solely in the preferences store: PlaySound reads the key again for each
 * sound, so no cached copy can go stale, and the first read of a missing key writes 0.
 */
#include "core/SoundManager.h"

#include "engine/Preferences.h"
#include "engine/audio/AudioSource.h"

namespace Vortanas {

bool SoundManager::IsSoundOn() {
    return GetSoundStatus(KEY_SOUND_STATE);
}

bool SoundManager::GetSoundStatus(std::string_view key) {
    if (preferences_.HasKey(key))
        return preferences_.GetInt(key) != 0;
    preferences_.SetInt(key, 0);
    preferences_.Save();
    return false;
}

void SoundManager::SetSoundStatus(bool isOn) {
    preferences_.SetInt(KEY_SOUND_STATE, isOn ? 1 : 0);
    preferences_.Save();
}

void SoundManager::PlaySound(engine::AudioSource* source) {
    if (source == nullptr || !IsSoundOn())
        return;
    source->Play();
}

}  // namespace Vortanas
