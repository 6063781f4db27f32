#pragma once
// Sound backends: null (records what was played, plays nothing) and SDL2_mixer.

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> MakeNullAudioDevice();
/// Falls back to the null behaviour (with a warning) when no audio device opens.
/// Made closed (`openNow` false), it opens at its first Open() and plays nothing
/// before.
std::unique_ptr<AudioDevice> MakeMixerAudioDevice(bool openNow = true);

}  // namespace engine
