#pragma once
// A sound placed in a scene: a clip with its volume, played through the
// runtime's audio device.

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;

    /// Starts `clip` from its beginning (stopping what this source still plays).
    /// Like PlayOneShot, does nothing but log a warning while the source is not
    /// active and enabled.
    void Play();
    /// Plays `other` once at volume × volumeScale without changing `clip`; Stop
    /// does not end it.
    void PlayOneShot(const AudioClip& other, float volumeScale = 1);
    /// Ends the sound started by Play.
    void Stop();
    /// True while the sound started by Play is heard (never with the null device).
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    int channel_ = -1;
};

}  // namespace engine
