/*
 * Synthesises short sound effects as 16-bit mono clips from lists of notes. Make sizes a float
 * buffer to the latest note end, has Render add each playable note through its own Oscillator,
 * then lowers the mix if it is too loud and converts it to integers. The named effects below only
 * build note lists for Make. Noise seeds follow from a note's place in the list, so the same notes
 * give the same samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::synth {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;
/// Peak level a mix is brought down to when it would go beyond it (about -1 dBFS).
constexpr float kHeadroom = 0.89f;
/// Fade at the end of every note, so that no note stops with a click.
constexpr double kRelease = 0.01;

/// Band-limiting correction for a jump of the wave at phase 0 (PolyBLEP).
double Blep(double phase, double step) {
    // Just after the jump t runs from 0 to 1 and the correction from -1 to 0. Added to a square
    // wave at phase 0 it turns the step's 1 into 0, the middle of the jump.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    // Just before the jump t runs from -1 to 0 and the correction rises from 0 to 1.
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    // Setting the lowest bit keeps the noise state from being zero, a value that xorshift could
    // never leave.
    Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed | 1u) {}

    /// Next sample at `frequency` Hz, in [-1, 1].
    double Next(double frequency) {
        // Phase is counted in cycles, so the step is cycles per sample. It is capped at 0.5, the
        // highest frequency the sample rate can carry.
        const double step = std::min(frequency / kRate, 0.5);
        double value = 0;
        switch (wave_) {
            case Wave::Sine:
                value = std::sin(kTwoPi * phase_);
                break;
            case Wave::Square:
                // A square wave jumps up at phase 0 and down at phase 0.5, so it needs two
                // corrections of opposite sign; the second is found by shifting the phase by half
                // a cycle.
                value = (phase_ < 0.5 ? 1.0 : -1.0) + Blep(phase_, step) -
                        Blep(std::fmod(phase_ + 0.5, 1.0), step);
                break;
            case Wave::Triangle:
                // Rises from -1 to 1 in the first half cycle and falls back in the second. It has
                // no jumps, so it needs no correction.
                value = phase_ < 0.5 ? 4 * phase_ - 1 : 3 - 4 * phase_;
                break;
            case Wave::Saw:
                // The saw jumps down at the wrap, hence the subtracted correction.
                value = 2 * phase_ - 1 - Blep(phase_, step);
                break;
            case Wave::Noise: {
                // White noise through a one-pole low-pass at `frequency`.
                const double coefficient = 1 - std::exp(-kTwoPi * step);
                lowPass_ += coefficient * (NextWhite() - lowPass_);
                value = lowPass_;
                break;
            }
        }
        phase_ += step;
        // With a step of at most 0.5, one subtraction always brings the phase back below 1.
        if (phase_ >= 1)
            phase_ -= 1;
        return value;
    }

private:
    double NextWhite() {
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        // Maps the full 32-bit range onto -1 to 1.
        return static_cast<double>(noise_) / 2147483647.5 - 1;
    }

    Wave wave_;
    std::uint32_t noise_;
    double phase_ = 0;
    double lowPass_ = 0;
};

// Notes failing this are skipped by Make both when measuring the length and when rendering. NaN
// and infinite values must not reach the sample arithmetic.
bool Playable(const Note& note) {
    return std::isfinite(note.start) && std::isfinite(note.duration) && note.duration > 0 &&
           std::isfinite(note.frequency) && note.frequency > 0 && std::isfinite(note.volume);
}

std::size_t SampleIndex(double seconds) {
    // Negative times count as 0, matching how Make measures a note that starts early.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

void Render(const Note& note, std::uint32_t seed, std::vector<float>& mix) {
    const std::size_t first = SampleIndex(note.start);
    // Start and duration are rounded separately, so their sum may pass the buffer's end; the count
    // is cut to fit. The inner min keeps the unsigned subtraction from wrapping.
    const std::size_t count =
        std::min(SampleIndex(note.duration), mix.size() - std::min(first, mix.size()));
    if (count == 0)
        return;
    const double duration = static_cast<double>(count) / kRate;
    const double attack = std::clamp(static_cast<double>(note.attack), 1 / kRate, duration / 2);
    // The fade takes at most a quarter of the note: 7 ms for a note of 28 ms instead of the full
    // 10.
    const double release = std::min(kRelease, duration / 4);
    // An end frequency that is not finite, not positive or equal to the start means a steady
    // pitch.
    const bool slides = std::isfinite(note.endFrequency) && note.endFrequency > 0 &&
                        note.endFrequency != note.frequency;
    // An exponential glide: equal musical intervals in equal times.
    const double glide = slides ? std::pow(static_cast<double>(note.endFrequency) / note.frequency,
                                           1 / static_cast<double>(count))
                                : 1;
    Oscillator oscillator(note.wave, seed);
    double frequency = note.frequency;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A linear rise from silence, then exponential decay with a rate per second: a decay of
        // 3.5 leaves about 3% after one second.
        double envelope = t < attack ? t / attack : std::exp(-note.decay * (t - attack));
        if (duration - t < release)
            envelope *= (duration - t) / release;
        // Adds rather than assigns, so overlapping notes mix.
        mix[first + i] += static_cast<float>(note.volume * envelope * oscillator.Next(frequency));
        frequency *= glide;
    }
}

}  // namespace

// With no playable note the result is a clip without samples.
AudioClip Make(std::string name, const std::vector<Note>& notes) {
    double end = 0;
    for (const Note& note : notes) {
        if (Playable(note))
            end = std::max(end, std::max(0.0f, note.start) + static_cast<double>(note.duration));
    }
    std::vector<float> mix(SampleIndex(end), 0.0f);
    std::uint32_t seed = 0x9E3779B9u;
    for (const Note& note : notes) {
        // Advances for skipped notes too, so an unplayable note does not change the noise of those
        // after it. Unsigned overflow wraps by definition.
        seed = seed * 1664525u + 1013904223u;
        if (Playable(note))
            Render(note, seed, mix);
    }
    float peak = 0;
    for (float v : mix)
        peak = std::max(peak, std::abs(v));
    // Only ever lowers the level: a peak of 1.78 gives a gain of 0.5, while a mix peaking at 0.89
    // or less keeps its volume.
    const float gain = peak > kHeadroom ? kHeadroom / peak : 1.0f;
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [gain](float v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767));
    });
    return AudioClip(std::move(name), std::move(samples));
}

// A falling triangle gives the click its pitch and a sine adds body, while a burst of noise, gone
// after 10 ms, sharpens the start. The high decay rates make it die away within its 28 ms.
AudioClip Tick(std::string name) {
    return Make(std::move(name), {
                                     {.wave = Wave::Triangle,
                                      .frequency = 2200,
                                      .endFrequency = 1500,
                                      .duration = 0.028f,
                                      .volume = 0.45f,
                                      .attack = 0.0008f,
                                      .decay = 130},
                                     {.wave = Wave::Sine,
                                      .frequency = 880,
                                      .duration = 0.028f,
                                      .volume = 0.3f,
                                      .attack = 0.0008f,
                                      .decay = 110},
                                     {.wave = Wave::Noise,
                                      .frequency = 6000,
                                      .duration = 0.01f,
                                      .volume = 0.5f,
                                      .attack = 0.0005f,
                                      .decay = 300},
                                 });
}

// At 440 Hz the partials lie at 440, 880, about 1214 and 2376 Hz; the uneven upper ratios give the
// metallic colour. A frequency that is not positive makes every partial unplayable and the clip
// empty.
AudioClip Chime(std::string name, float frequency) {
    // Partials of a small bell: the higher ones fade sooner.
    constexpr struct {
        float ratio, volume, decay;
    } kPartials[] = {{1, 0.6f, 3.5f}, {2, 0.2f, 6}, {2.76f, 0.1f, 9}, {5.4f, 0.04f, 15}};
    std::vector<Note> notes;
    for (const auto& p : kPartials) {
        notes.push_back({.wave = Wave::Sine,
                         .frequency = frequency * p.ratio,
                         .duration = 1.0f,
                         .volume = p.volume,
                         .attack = 0.003f,
                         .decay = p.decay});
    }
    return Make(std::move(name), notes);
}

AudioClip Buzz(std::string name, float seconds) {
    // Two slightly detuned low tones beating against each other, a little square for
    // the buzz and a triangle an octave below; the pitch sags a little.
    const Note beat{.wave = Wave::Triangle,
                    .frequency = 150,
                    .endFrequency = 112,
                    .duration = seconds,
                    .volume = 0.35f,
                    .attack = 0.01f,
                    .decay = 1.5f};
    Note detuned = beat;
    // 154 against 150 Hz beats four times a second, slowing to three as the tones sink to 115 and
    // 112 Hz.
    detuned.frequency = 154;
    detuned.endFrequency = 115;
    Note edge = beat;
    edge.wave = Wave::Square;
    edge.volume = 0.07f;
    Note low = beat;
    low.frequency = 75;
    low.endFrequency = 56;
    // The volumes add up to 1.22, so Make may have to scale this mix down.
    low.volume = 0.45f;
    return Make(std::move(name), {beat, detuned, edge, low});
}

AudioClip Fanfare(std::string name) {
    // C5 E5 G5, then C6 held over an E5-G5 bed.
    constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.5f;
    std::vector<Note> notes;
    const float steps[] = {kC5, kE5, kG5};
    for (int i = 0; i < 3; ++i) {
        // Notes start every 0.11 s but last 0.22 s, so each overlaps the next by half.
        const float start = 0.11f * static_cast<float>(i);
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = steps[i],
                         .start = start,
                         .duration = 0.22f,
                         .volume = 0.5f,
                         .attack = 0.006f,
                         .decay = 5});
        // A quiet sine an octave up brightens the attack and decays faster than the main tone.
        notes.push_back({.wave = Wave::Sine,
                         .frequency = 2 * steps[i],
                         .start = start,
                         .duration = 0.22f,
                         .volume = 0.12f,
                         .attack = 0.006f,
                         .decay = 8});
    }
    // The held chord enters at 0.33 s, the next step of the same rhythm, and ends at 0.93 s, which
    // sets the clip's length.
    notes.push_back({.wave = Wave::Triangle,
                     .frequency = kC6,
                     .start = 0.33f,
                     .duration = 0.6f,
                     .volume = 0.5f,
                     .attack = 0.008f,
                     .decay = 3});
    notes.push_back({.wave = Wave::Sine,
                     .frequency = 2 * kC6,
                     .start = 0.33f,
                     .duration = 0.6f,
                     .volume = 0.1f,
                     .attack = 0.008f,
                     .decay = 6});
    // The slower attack of 20 ms lets the bed swell in behind the top note.
    notes.push_back({.wave = Wave::Sine,
                     .frequency = kE5,
                     .start = 0.33f,
                     .duration = 0.6f,
                     .volume = 0.2f,
                     .attack = 0.02f,
                     .decay = 3});
    notes.push_back({.wave = Wave::Sine,
                     .frequency = kG5,
                     .start = 0.33f,
                     .duration = 0.6f,
                     .volume = 0.2f,
                     .attack = 0.02f,
                     .decay = 3});
    return Make(std::move(name), notes);
}

// Both voices follow the same pitch curve, the triangle adding soft overtones to the sine. Their
// volumes total 0.75, below the headroom limit, so Make leaves the level alone. Equal from and to
// values give a steady tone.
AudioClip Slide(std::string name, float from, float to, float seconds) {
    return Make(std::move(name), {
                                     {.wave = Wave::Sine,
                                      .frequency = from,
                                      .endFrequency = to,
                                      .duration = seconds,
                                      .volume = 0.6f,
                                      .attack = 0.01f,
                                      .decay = 1.5f},
                                     {.wave = Wave::Triangle,
                                      .frequency = from,
                                      .endFrequency = to,
                                      .duration = seconds,
                                      .volume = 0.15f,
                                      .attack = 0.01f,
                                      .decay = 2},
                                 });
}

}  // namespace engine::synth
