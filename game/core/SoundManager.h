#pragma once
// The game-wide sound switch: one shared data asset that every screen plays its
// sounds through. Its state lives only in the preferences store, so a change made
// on the settings screen holds for the next sound played anywhere. Sound is off on
// a first start.

#include <string_view>

namespace engine {
class AudioSource;
class Preferences;
}  // namespace engine

namespace Vortanas {

class SoundManager {
public:
    /// Preference key: 1 for sound on, 0 for off.
    static constexpr char KEY_SOUND_STATE[] = "SoundPlayer.KeySoundState";

    /// `preferences` is the runtime's store and must outlive the switch.
    explicit SoundManager(engine::Preferences& preferences) : preferences_(preferences) {}

    /// GetSoundStatus(KEY_SOUND_STATE).
    bool IsSoundOn();
    /// SetSoundStatus(isOn).
    void SetIsSoundOn(bool isOn) { SetSoundStatus(isOn); }

    /// True when `key` holds a non-zero integer. A missing key is created as 0 and
    /// the store saved; the answer is then false.
    bool GetSoundStatus(std::string_view key);
    /// Stores 1 or 0 under KEY_SOUND_STATE and saves the store at once.
    void SetSoundStatus(bool isOn);
    /// Plays `source` when sound is on; a null source or sound off does nothing.
    void PlaySound(engine::AudioSource* source);

private:
    engine::Preferences& preferences_;
};

}  // namespace Vortanas
