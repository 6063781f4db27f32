#pragma once
// Sound synthesis for the game's clips (no recordings are packaged).

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// One note of a clip: a wave at a frequency (sliding to `endFrequency` when it is
/// not 0), with a short attack and an exponential decay.
struct Note {
    Wave wave = Wave::Sine;
    float frequency = 440;
    float endFrequency = 0;
    float start = 0;  ///< seconds from the start of the clip
    float duration = 0.2f;
    float volume = 0.8f;
    float attack = 0.005f;
    float decay = 6;  ///< exponential decay rate per second (0: flat)
};

/// Mixes `notes` into a clip named `name` that lasts until the latest note ends.
/// Notes without a positive duration and frequency are left out. A mix whose peak
/// would pass 0.89 of full scale is scaled down to it; a quieter one keeps its
/// level. Every note fades out over its last 10 ms (so nothing clicks), and the
/// same notes always give the same samples (noise included).
AudioClip Make(std::string name, const std::vector<Note>& notes);

AudioClip Tick(std::string name = "tick");               ///< a short click, 28 ms
AudioClip Chime(std::string name, float frequency);      ///< a bell-like note, 1 s
AudioClip Buzz(std::string name, float seconds = 0.5f);  ///< a low failure buzz
AudioClip Fanfare(std::string name);                     ///< a rising major arpeggio, 0.93 s
/// A tone gliding from `from` to `to` Hz over `seconds`.
AudioClip Slide(std::string name, float from, float to, float seconds);

}  // namespace engine::synth
