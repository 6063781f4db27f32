/*
 * Plays a component's clip through the runtime's audio device, remembering the returned id in
 * channel_, where a negative value means no sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + gameObject().name + "'");
        return;
    }
    // A source holds one main sound, so starting again cuts off the previous one.
    Stop();
    channel_ = runtime().audio().Play(clip, volume);
}

void AudioSource::PlayOneShot(const AudioClip& other, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + gameObject().name + "'");
        return;
    }
    // The id is dropped, so one-shots overlap freely and Stop does not reach them.
    runtime().audio().Play(other, volume * volumeScale);
}

void AudioSource::Stop() {
    if (channel_ < 0)
        return;
    runtime().audio().Stop(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    return channel_ >= 0 && runtime().audio().IsPlaying(channel_);
}

}  // namespace engine
