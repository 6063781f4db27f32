/*
 * Composes the wheel's sounds as lists of synthesizer notes, each with a waveform, a pitch that
 * may glide, a duration and an envelope, and hands each list to engine::synth::Make with the
 * clip's name. Start times in seconds decide whether the notes of a sound overlap or leave gaps.
 * Bankrupt, Booster and LooseTurn double their pitches an octave lower for body, and Bell adds
 * ringing strokes to the booster, jackpot and stop sounds. No state is shared between calls.
 */
#include "wheels/WheelSounds.h"

#include <vector>

#include "engine/audio/Synth.h"

namespace Vortanas {
namespace {

using engine::synth::Note;
using engine::synth::Wave;

/// A bell stroke at `frequency`: partials that fade the sooner the higher they are.
void Bell(std::vector<Note>& notes, float frequency, float start, float duration, float volume) {
    // The ratios 2.76 and 5.4 are not whole multiples of the base, which gives the metallic colour
    // of a bell. The volumes add up to 0.99, so the four partials together stay just below
    // `volume`. A base of 1318.5 Hz yields 1318.5, 2637, about 3639 and about 7120 Hz.
    constexpr struct {
        float ratio, volume, decay;
    } kPartials[] = {{1, 0.6f, 4}, {2, 0.22f, 7}, {2.76f, 0.12f, 10}, {5.4f, 0.05f, 16}};
    for (const auto& p : kPartials) {
        notes.push_back({.wave = Wave::Sine,
                         .frequency = frequency * p.ratio,
                         .start = start,
                         .duration = duration,
                         .volume = volume * p.volume,
                         .attack = 0.002f,
                         .decay = p.decay});
    }
}

}  // namespace

engine::AudioClip WheelSounds::Tick() {
    // An 8 ms noise burst gives the hard edge, and a 20 ms triangle falling from 1700 to 1150 Hz
    // gives the body. Both decay far faster than the other sounds' notes, since ticks can follow
    // one another closely.
    return engine::synth::Make(TICK, {
                                         {.wave = Wave::Noise,
                                          .frequency = 3800,
                                          .duration = 0.008f,
                                          .volume = 0.35f,
                                          .attack = 0.0004f,
                                          .decay = 400},
                                         {.wave = Wave::Triangle,
                                          .frequency = 1700,
                                          .endFrequency = 1150,
                                          .duration = 0.02f,
                                          .volume = 0.3f,
                                          .attack = 0.0006f,
                                          .decay = 180},
                                     });
}

engine::AudioClip WheelSounds::Bankrupt() {
    std::vector<Note> notes;
    // Three notes a semitone apart, G4, F sharp 4 and F4; the long last note starts another
    // semitone lower, at E4.
    const float steps[] = {392.0f, 370.0f, 349.2f};
    for (int i = 0; i < 3; ++i) {
        // Notes of 0.28 s every 0.3 s leave a gap of 0.02 s, so they are heard separately.
        const float start = 0.3f * static_cast<float>(i);
        // The upper voice sags by 3 percent during each note, the first from 392 to about 380 Hz,
        // while the triangle below holds its pitch.
        notes.push_back({.wave = Wave::Saw,
                         .frequency = steps[i],
                         .endFrequency = steps[i] * 0.97f,
                         .start = start,
                         .duration = 0.28f,
                         .volume = 0.28f,
                         .attack = 0.03f,
                         .decay = 2.5f});
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = steps[i] / 2,
                         .start = start,
                         .duration = 0.28f,
                         .volume = 0.3f,
                         .attack = 0.03f,
                         .decay = 2.5f});
    }
    // Starts at 3 × 0.3 = 0.9 s, where a fourth step would fall, and slides from E4 to about C4
    // until 1.8 s.
    notes.push_back({.wave = Wave::Saw,
                     .frequency = 329.6f,
                     .endFrequency = 262,
                     .start = 0.9f,
                     .duration = 0.9f,
                     .volume = 0.28f,
                     .attack = 0.04f,
                     .decay = 1.6f});
    notes.push_back({.wave = Wave::Triangle,
                     .frequency = 164.8f,
                     .endFrequency = 131,
                     .start = 0.9f,
                     .duration = 0.9f,
                     .volume = 0.32f,
                     .attack = 0.04f,
                     .decay = 1.6f});
    return engine::synth::Make(BANKRUPT, notes);
}

engine::AudioClip WheelSounds::Booster() {
    std::vector<Note> notes;
    const float steps[] = {1318.5f, 1568.0f, 1975.5f, 2637.0f};
    for (int i = 0; i < 4; ++i) {
        // The starts are 65 ms apart but the notes last 0.3 s or more, so all four overlap: the
        // last begins at 0.195 s, before the first has ended.
        const float start = 0.065f * static_cast<float>(i);
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = steps[i],
                         .start = start,
                         .duration = 0.35f,
                         .volume = 0.35f,
                         .attack = 0.003f,
                         .decay = 9});
        notes.push_back({.wave = Wave::Sine,
                         .frequency = steps[i] / 2,
                         .start = start,
                         .duration = 0.3f,
                         .volume = 0.25f,
                         .attack = 0.003f,
                         .decay = 8});
    }
    // Strikes one step after the last note, at 4 × 0.065 = 0.26 s, on the same top pitch, and
    // rings until 0.76 s.
    Bell(notes, 2637.0f, 0.26f, 0.5f, 0.4f);
    return engine::synth::Make(BOOSTER, notes);
}

engine::AudioClip WheelSounds::Jackpot() {
    std::vector<Note> notes;
    // G4 C5 E5 G5, then a held C-major chord with C6 on top.
    const float steps[] = {392.0f, 523.25f, 659.26f, 783.99f};
    for (int i = 0; i < 4; ++i) {
        // Each note outlasts the 0.1 s step by 0.06 or 0.08 s, so the run is joined without gaps.
        const float start = 0.1f * static_cast<float>(i);
        notes.push_back({.wave = Wave::Square,
                         .frequency = steps[i],
                         .start = start,
                         .duration = 0.16f,
                         .volume = 0.12f,
                         .attack = 0.004f,
                         .decay = 6});
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = steps[i],
                         .start = start,
                         .duration = 0.18f,
                         .volume = 0.35f,
                         .attack = 0.004f,
                         .decay = 5});
    }
    // The chord enters at 0.4 s, the next step of the run, and lasts until 1.3 s.
    for (float f : {523.25f, 659.26f, 783.99f, 1046.5f}) {
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = f,
                         .start = 0.4f,
                         .duration = 0.9f,
                         .volume = 0.25f,
                         .attack = 0.01f,
                         .decay = 2.2f});
    }
    for (int i = 0; i < 6; ++i) {
        // The strokes alternate between C7 and the major third above it, 2093 × 1.26 or about 2637
        // Hz. The last starts at 0.45 + 5 × 0.07 = 0.8 s and ends at 1.2 s, while the chord still
        // sounds.
        Bell(notes, 2093.0f * (i % 2 == 0 ? 1.0f : 1.26f), 0.45f + 0.07f * static_cast<float>(i),
             0.4f, 0.18f);
    }
    return engine::synth::Make(JACKPOT, notes);
}

engine::AudioClip WheelSounds::LooseTurn() {
    std::vector<Note> notes;
    const struct { float from, to, start; } kTones[] = {{330, 311, 0}, {233, 208, 0.24f}};
    for (const auto& tone : kTones) {
        // The start time also picks the length: the first tone, at 0, lasts 0.2 s and leaves a gap
        // of 0.04 s; the second lasts 0.45 s and ends at 0.69 s.
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = tone.from,
                         .endFrequency = tone.to,
                         .start = tone.start,
                         .duration = tone.start > 0 ? 0.45f : 0.2f,
                         .volume = 0.45f,
                         .attack = 0.01f,
                         .decay = 3});
        notes.push_back({.wave = Wave::Square,
                         .frequency = tone.from / 2,
                         .endFrequency = tone.to / 2,
                         .start = tone.start,
                         .duration = tone.start > 0 ? 0.45f : 0.2f,
                         .volume = 0.1f,
                         .attack = 0.01f,
                         .decay = 3});
    }
    return engine::synth::Make(LOOSE_TURN, notes);
}

engine::AudioClip WheelSounds::Stopped() {
    std::vector<Note> notes;
    // The strongest partial, the base itself, gets 0.7 × 0.6 = 0.42 of the volume.
    Bell(notes, 1318.5f, 0, 0.7f, 0.7f);
    return engine::synth::Make(STOPPED, notes);
}

}  // namespace Vortanas
