// Sound devices and sources: what was played is recorded by every device; the
// mixer device plays through SDL's dummy driver in tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Backends.h"
#include "engine/audio/Synth.h"
#include "support/Harness.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

private:
    // Not copied, so the caller's text must outlive this object; the tests pass string literals.
    const char* name_;
    std::string old_;
};

TEST(MediaAudio, SourcesPlayThroughTheRuntimeAndTheNullDeviceRecordsThem) {
    testing_support::Harness harness;
    engine::GameObject& object = harness.runtime().CreateObject("Speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = engine::synth::Chime("chime", 880);
    source.Play();
    source.PlayOneShot(engine::synth::Tick(), 0.5f);
    source.Play();
    EXPECT_FALSE(source.isPlaying());  // nothing is heard with the null device
    // The one-shot is recorded in its turn but does not replace the source's own clip, so the
    // third entry is "chime" again.
    EXPECT_EQ(harness.runtime().audio().Played(),
              (std::vector<std::string>{"chime", "tick", "chime"}));
    EXPECT_EQ(source.clip.name(), "chime");

    harness.runtime().audio().ClearPlayed();
    // Taken before the refused calls, so that only messages logged from here on can satisfy the
    // check below.
    const auto since = engine::Log::NextSerial();
    source.SetEnabled(false);
    source.Play();
    // The object goes inactive before the source is enabled again, so the source is never usable
    // in between. The first call meets a disabled source, the second an enabled source on an
    // inactive object.
    object.SetActive(false);
    source.SetEnabled(true);
    source.PlayOneShot(engine::synth::Tick());
    EXPECT_TRUE(harness.runtime().audio().Played().empty());
    EXPECT_TRUE(engine::Log::Contains("disabled audio source", since));
}

TEST(MediaMixer, PlaysStopsAndKeepsStaleIdsFromStoppingLaterSounds) {
    // Declared before the device, so the variable is set when the device opens and is restored
    // only after the device is destroyed.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto device = engine::MakeMixerAudioDevice();
    // The tone has to be still sounding whenever IsPlaying is expected to be true, so a very short
    // clip would make those checks depend on timing.
    const AudioClip longTone = engine::synth::Slide("long", 300, 310, 20);

    const int first = device->Play(longTone, 0.1f);
    if (first < 0)
        GTEST_SKIP() << "the dummy audio driver did not open";
    EXPECT_TRUE(device->IsPlaying(first));
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));

    const int second = device->Play(longTone, 0.1f);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    device->Stop(first);  // may name the same mixer channel: must not end `second`
    EXPECT_TRUE(device->IsPlaying(second));

    // A sound looked up by name alone would be confused with longTone here.
    const int third =
        device->Play(engine::synth::Chime("long", 440), 2.0f);  // same name, other sound
    EXPECT_GE(third, 0);
    EXPECT_EQ(device->Played(), (std::vector<std::string>{"long", "long", "long"}));
    // A clip without samples gets -1 instead of an id, yet its name is still recorded.
    EXPECT_EQ(device->Play(AudioClip("empty", {}), 1), -1);
    EXPECT_EQ(device->Played().back(), "empty");
}

TEST(MediaMixer, MadeClosedItPlaysNothingUntilOpened) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto device = engine::MakeMixerAudioDevice(false);
    const AudioClip tone = engine::synth::Slide("tone", 300, 310, 20);
    // Refused while closed but recorded all the same, which is why "tone" appears twice at the
    // end.
    EXPECT_EQ(device->Play(tone, 0.1f), -1);
    device->Open();
    const int id = device->Play(tone, 0.1f);
    if (id < 0)
        GTEST_SKIP() << "the dummy audio driver did not open";
    EXPECT_TRUE(device->IsPlaying(id));
    device->Open();  // once open, again is nothing
    EXPECT_TRUE(device->IsPlaying(id));
    EXPECT_EQ(device->Played(), (std::vector<std::string>{"tone", "tone"}));
}

TEST(MediaMixer, WithoutAnAudioDeviceItWarnsAndBehavesAsTheNullDevice) {
    // SDL has no driver of this name, so opening the audio fails.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const auto since = engine::Log::NextSerial();
    auto device = engine::MakeMixerAudioDevice();
    if (!engine::Log::Contains("Audio is off", since))
        GTEST_SKIP() << "audio was opened elsewhere";
    const int id = device->Play(engine::synth::Tick(), 1);
    // Both IsPlaying and Stop are then given this -1, so a caller may pass on the result of a
    // failed Play without testing it first.
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(device->IsPlaying(id));
    device->Stop(id);
    EXPECT_EQ(device->Played(), std::vector<std::string>{"tick"});
}

}  // namespace
