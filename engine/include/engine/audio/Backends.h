#pragma once
// Sound backends: null (records what was played, plays nothing) and SDL2_mixer.

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> MakeNullAudioDevice();
/// Falls back to the null behaviour (with a warning) when no audio device opens.
std::unique_ptr<AudioDevice> MakeMixerAudioDevice();

}  // namespace engine
