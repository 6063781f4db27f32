// The game-wide sound switch over the preferences store.

#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "support/Harness.h"

namespace {

using Vortanas::SoundManager;

// Checks the sound switch against a working preferences store and the harness's list of played
// clips. The fixture builds the SoundManager over the harness's preferences, and each test flips
// or reads the switch, asks for a sound and looks for its clip name in the list. Stored values are
// read through a newly built Preferences on the same directory, so a test sees what was written
// out and not what the shared object holds in memory.
class SoundManagerTest : public ::testing::Test {
protected:
    engine::AudioSource& MakeSource() {
        auto& source = harness.runtime().CreateObject("Sound").AddComponent<engine::AudioSource>();
        source.clip = engine::synth::Tick("click");
        return source;
    }
    /// The store as the next run of the game reads it from the disk.
    engine::Preferences StoredPreferences() {
        return engine::Preferences(harness.runtime().dataDirectory());
    }
    const std::vector<std::string>& played() { return harness.runtime().audio().Played(); }

    // Must stay above sound: members are constructed in declaration order, and sound is built from
    // this harness's preferences.
    testing_support::Harness harness;
    SoundManager sound{harness.runtime().preferences()};
};

TEST_F(SoundManagerTest, FirstStartStoresOffAndPlaysNothing) {
    ASSERT_FALSE(StoredPreferences().HasKey(SoundManager::KEY_SOUND_STATE));
    EXPECT_FALSE(sound.IsSoundOn());
    const auto stored = StoredPreferences();
    ASSERT_TRUE(stored.HasKey("SoundPlayer.KeySoundState"));
    // The fallback of -1 keeps a missing key apart from a stored 0, which means off.
    EXPECT_EQ(stored.GetInt("SoundPlayer.KeySoundState", -1), 0);

    sound.PlaySound(&MakeSource());
    EXPECT_TRUE(played().empty());
}

TEST_F(SoundManagerTest, SwitchingOnIsSavedAtOnceAndTheNextSoundPlays) {
    engine::AudioSource& source = MakeSource();
    sound.SetSoundStatus(true);
    EXPECT_EQ(StoredPreferences().GetInt(SoundManager::KEY_SOUND_STATE, -1), 1);
    sound.PlaySound(&source);
    EXPECT_EQ(played(), std::vector<std::string>{"click"});

    sound.SetIsSoundOn(false);
    EXPECT_EQ(StoredPreferences().GetInt(SoundManager::KEY_SOUND_STATE, -1), 0);
    sound.PlaySound(&source);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(SoundManagerTest, EveryReadGoesToTheStore) {
    SoundManager other{harness.runtime().preferences()};
    other.SetSoundStatus(true);
    EXPECT_TRUE(sound.IsSoundOn());
}

TEST_F(SoundManagerTest, PlayingWithoutASourceDoesNothing) {
    sound.SetSoundStatus(true);
    sound.PlaySound(nullptr);
    EXPECT_TRUE(played().empty());
}

}  // namespace
