/*
 * Builds the clips as lists of notes that engine::synth::Make turns into sound under the names
 * from the header. Each note has its own wave, pitch, start and length, so notes may follow one
 * another or overlap. Melodies are written as loops that work out the start from the index, while
 * chords share one start. The functions keep no state and can be called in any order.
 */
#include "round/FinalRoundSounds.h"

#include <vector>

#include "engine/audio/Synth.h"

namespace Vortanas {

using engine::synth::Note;
using engine::synth::Wave;

// The square note glides up a fifth, from 880 to 1320. The sine at 1760, an octave above where the
// glide begins, starts at 0.03 and lasts until 0.21, so it rings on after the 0.09 long square.
engine::AudioClip FinalRoundSounds::LedTurnOn() {
    return engine::synth::Make(LED_TURN_ON, {{.wave = Wave::Square,
                                              .frequency = 880,
                                              .endFrequency = 1320,
                                              .duration = 0.09f,
                                              .volume = 0.35f,
                                              .attack = 0.002f,
                                              .decay = 18},
                                             {.wave = Wave::Sine,
                                              .frequency = 1760,
                                              .start = 0.03f,
                                              .duration = 0.18f,
                                              .volume = 0.3f,
                                              .attack = 0.002f,
                                              .decay = 14}});
}

engine::AudioClip FinalRoundSounds::PuzzleSolved() {
    std::vector<Note> notes;
    const float arpeggio[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // The tones C5, E5, G5 and C6 start at 0, 0.11, 0.22 and 0.33. Each lasts 0.3, so neighbours
    // overlap and the run sounds joined.
    for (std::size_t i = 0; i < std::size(arpeggio); ++i)
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = arpeggio[i],
                         .start = 0.11f * static_cast<float>(i),
                         .duration = 0.3f,
                         .volume = 0.5f,
                         .decay = 5});
    // The chord repeats the first three tones of the run. It enters at 0.45, while the last tone
    // still sounds until 0.63, so there is no gap, and it ends at 1.35.
    for (const float f : {523.25f, 659.25f, 783.99f})
        notes.push_back({.wave = Wave::Sine,
                         .frequency = f,
                         .start = 0.45f,
                         .duration = 0.9f,
                         .volume = 0.3f,
                         .attack = 0.02f,
                         .decay = 2.5f});
    return engine::synth::Make(PUZZLE_SOLVED, notes);
}

engine::AudioClip FinalRoundSounds::PuzzleFailed() {
    return engine::synth::Make(PUZZLE_FAILED, {{.wave = Wave::Saw,
                                                .frequency = 160,
                                                .endFrequency = 130,
                                                .duration = 0.18f,
                                                .volume = 0.45f,
                                                .decay = 4},
                                               {.wave = Wave::Saw,
                                                .frequency = 140,
                                                .endFrequency = 100,
                                                .start = 0.22f,
                                                .duration = 0.28f,
                                                .volume = 0.45f,
                                                .decay = 4}});
}

engine::AudioClip FinalRoundSounds::TimeUp() {
    std::vector<Note> notes;
    const float beeps[] = {988, 784, 587};
    // Starts are 0, 0.22 and 0.44. Each beep lasts 0.18, which leaves a gap of 0.04 before the
    // next; a duration above 0.22 would run them together.
    for (std::size_t i = 0; i < std::size(beeps); ++i)
        notes.push_back({.wave = Wave::Square,
                         .frequency = beeps[i],
                         .start = 0.22f * static_cast<float>(i),
                         .duration = 0.18f,
                         .volume = 0.35f,
                         .decay = 3});
    return engine::synth::Make(TIME_UP, notes);
}

engine::AudioClip FinalRoundSounds::FamilyWin() {
    constexpr float kG4 = 392.0f, kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f;
    std::vector<Note> notes;
    // The calls start at 0, 0.13 and 0.26, and the last ends at 0.36, just before the chord enters
    // at 0.39. Moving one of these times means checking the others.
    for (int i = 0; i < 3; ++i)
        notes.push_back({.wave = Wave::Square,
                         .frequency = kG4,
                         .start = 0.13f * static_cast<float>(i),
                         .duration = 0.1f,
                         .volume = 0.25f,
                         .attack = 0.004f,
                         .decay = 10});
    for (const float f : {kC5, kE5, kG5})
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = f,
                         .start = 0.39f,
                         .duration = 0.95f,
                         .volume = 0.4f,
                         .attack = 0.01f,
                         .decay = 2});
    // Both notes are at 2093, an octave above C6. They start at 0.55 and 0.75 and are over by 1.0,
    // inside the chord, which holds until 1.34.
    for (const float start : {0.55f, 0.75f})
        notes.push_back({.wave = Wave::Sine,
                         .frequency = 2 * kC6,
                         .start = start,
                         .duration = 0.25f,
                         .volume = 0.15f,
                         .attack = 0.003f,
                         .decay = 9});
    return engine::synth::Make(FAMILY_WIN, notes);
}

}  // namespace Vortanas
