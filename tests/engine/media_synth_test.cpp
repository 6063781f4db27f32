// Synthesized clips: length, level, clean ends, pitch slides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/Synth.h"

namespace {

using engine::AudioClip;
namespace synth = engine::synth;

// Builds short clips from the synth's ready-made sounds and from lists of notes given to Make,
// then judges them by length and samples. Peak stands in for loudness and silence, ZeroCrossings
// for pitch. Limits are fractions of the 16-bit full scale, and times become sample indices
// through AudioClip::kSampleRate.
constexpr int kFullScale = 32767;
// 0.89 × 32767 is 29162.63; the cast cuts it to 29162 and the + 1 leaves room for a sample rounded
// up, so the limit is 29163.
constexpr int kHeadroomPeak = static_cast<int>(0.89f * kFullScale) + 1;

// `to` is cut to the clip's size, so the defaults cover the whole clip; an empty range gives 0.
// Samples widen to int first because the absolute value of -32768 does not fit 16 bits.
int Peak(const AudioClip& clip, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int peak = 0;
    to = std::min(to, clip.samples().size());
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(int{clip.samples()[i]}));
    return peak;
}

// Counts changes of sign with 0 taken as positive: 5, 0, 5 has none and -5, 0, 5 has one. Unlike
// in Peak, `to` is not cut and must not pass the clip's size.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((clip.samples()[i - 1] < 0) != (clip.samples()[i] < 0))
            ++count;
    }
    return count;
}

struct ClipCase {
    AudioClip clip;
    const char* name;
    float seconds;
};

TEST(MediaSynth, ClipsHaveTheirLengthAnAudibleLevelWithinRangeAndQuietEnds) {
    const ClipCase cases[] = {
        {synth::Tick(), "tick", 0.028f},
        {synth::Chime("chime", 660), "chime", 1.0f},
        {synth::Chime("high chime", 2000), "high chime", 1.0f},
        {synth::Buzz("buzz"), "buzz", 0.5f},
        {synth::Buzz("long buzz", 1.25f), "long buzz", 1.25f},
        {synth::Fanfare("fanfare"), "fanfare", 0.93f},
        {synth::Slide("whoosh", 900, 300, 0.4f), "whoosh", 0.4f},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.clip.name(), c.name);
        ASSERT_FALSE(c.clip.empty());
        EXPECT_NEAR(c.clip.length(), c.seconds, 1.0f / AudioClip::kSampleRate);
        EXPECT_LE(Peak(c.clip), kHeadroomPeak);
        EXPECT_GT(Peak(c.clip), kFullScale / 10);
        // Starts from silence and fades out: no click at either end.
        EXPECT_LT(std::abs(int{c.clip.samples().front()}), kFullScale / 100);
        EXPECT_LT(std::abs(int{c.clip.samples().back()}), kFullScale / 100);
    }
}

TEST(MediaSynth, MixingScalesLoudMixesDownAndKeepsQuietOnesAtTheirLevel) {
    const synth::Note loud{.frequency = 440, .duration = 0.3f, .volume = 1, .decay = 0};
    const AudioClip tooLoud = synth::Make("loud", {loud, loud, loud});
    // Three equal notes in step add up to about three times full scale, so the mix has to come
    // down to 29163.
    EXPECT_NEAR(Peak(tooLoud), 0.89f * kFullScale, 2);

    const AudioClip quiet =
        synth::Make("quiet", {{.frequency = 440, .duration = 0.3f, .volume = 0.2f, .decay = 0}});
    EXPECT_NEAR(Peak(quiet), 0.2f * kFullScale, 0.01f * kFullScale);
}

TEST(MediaSynth, TheClipLastsUntilTheLatestNoteAndUnplayableNotesAreLeftOut) {
    const AudioClip clip = synth::Make("two", {{.frequency = 440, .start = 0.5f, .duration = 0.25f},
                                               {.frequency = 660, .duration = 0.1f},
                                               {.frequency = -5, .duration = 3},
                                               {.frequency = 440, .duration = 0},
                                               {.frequency = 440, .start = 4, .duration = NAN}});
    // The latest end is 0.5 + 0.25 s. Counting the note at -5 Hz would make it 3 s.
    EXPECT_NEAR(clip.length(), 0.75f, 1.0f / AudioClip::kSampleRate);
    // The second note ends at 0.1 s and the first begins at 0.5 s; the range between them must be
    // pure silence.
    const std::size_t gapFrom = static_cast<std::size_t>(0.11 * AudioClip::kSampleRate);
    const std::size_t gapTo = static_cast<std::size_t>(0.49 * AudioClip::kSampleRate);
    EXPECT_EQ(Peak(clip, gapFrom, gapTo), 0);
    EXPECT_TRUE(synth::Make("nothing", {}).empty());
    EXPECT_TRUE(synth::Buzz("none", 0).empty());
}

TEST(MediaSynth, ASlideChangesPitchTheWayItIsAsked) {
    // A twentieth of a second: 200 Hz crosses zero about 2 × 200 × 0.05 = 20 times there, and × 10
    // turns the count back into 200.
    const std::size_t window = AudioClip::kSampleRate / 20;
    for (const auto& [from, to] : {std::pair{200.0f, 800.0f}, std::pair{800.0f, 200.0f}}) {
        SCOPED_TRACE(from);
        const AudioClip clip = synth::Slide("slide", from, to, 1.0f);
        const std::size_t n = clip.samples().size();
        // Crossings per window ≈ 2 × frequency × window length.
        const float start = ZeroCrossings(clip, 0, window) * 10.0f;
        const float end = ZeroCrossings(clip, n - window, n) * 10.0f;
        EXPECT_NEAR(start, from, from * 0.15f);
        EXPECT_NEAR(end, to, to * 0.15f);
    }
}

TEST(MediaSynth, TheSameNotesGiveTheSameSamples) {
    const std::vector<synth::Note> notes{
        {.wave = synth::Wave::Noise, .frequency = 3000, .duration = 0.05f},
        {.wave = synth::Wave::Saw, .frequency = 220, .duration = 0.05f}};
    // Noise is in the list because a generator that carried its state from one Make to the next
    // would differ here.
    EXPECT_EQ(synth::Make("a", notes).samples(), synth::Make("b", notes).samples());
}

}  // namespace
