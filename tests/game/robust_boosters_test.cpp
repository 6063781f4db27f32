// The boosters screen saves the game with every spend and reward, so that a kill
// right after loses nothing and gives no second spin; the player is told when a
// save fails (once per screen) and when the next screen is not available.
#include <gtest/gtest.h>

#include <string>

#include "boosters_fixture.h"
#include "core/GameKeys.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/testing/WriteFault.h"
#include "engine/ui/Text.h"
#include "ui/PlayerNotices.h"

namespace {

using boosters_test::BoostersFixture;
using boosters_test::StopOn;
using Vortanas::BoosterStatus;
using Vortanas::GameKeys;
using Vortanas::PlayerNotices;
using Vortanas::SinglePlayerData;
using T = Vortanas::BoosterSectorType;

// Starts each test from a game that stands on the boosters screen with 4 spins. The notices are
// created here because several tests read the dialogs they open.
class RobustBoostersTest : public BoostersFixture {
protected:
    RobustBoostersTest() {
        data.Round = 3;
        data.Spins = 4;
        data.CurrentScene = GameKeys::BOOSTERS_SCENE;
        data.IsBoosterSceneReady = true;
        PlayerNotices::Create(harness.runtime());
    }
    /// What a restarted game would read: the save file and the stored diamonds.
    SinglePlayerData OnDisk() {
        // New Preferences and SinglePlayerData objects read the directory again, so a change that
        // exists in the running game's memory alone does not show up.
        engine::Preferences prefs(harness.runtime().dataDirectory());
        SinglePlayerData read(prefs, harness.runtime().dataDirectory());
        EXPECT_TRUE(read.LoadFromFile());
        // Set as a side effect, so OnDisk() must run before a test looks at diamondsOnDisk. The
        // default of -1 marks diamonds that were never stored.
        diamondsOnDisk = prefs.GetInt(SinglePlayerData::keyDiamonds, -1);
        return read;
    }
    std::vector<std::string> DialogTexts() {
        std::vector<std::string> texts;
        harness.runtime().ForEachObject([&](engine::GameObject& o) {
            // Inactive dialogs are left out, and two open dialogs would give two texts, so
            // comparing the whole list also catches a notice shown twice.
            if (o.name == "MessageUI" && o.activeInHierarchy())
                texts.push_back(o.GetComponent<engine::Text>()->text);
        });
        return texts;
    }
    int diamondsOnDisk = -1;
};

TEST_F(RobustBoostersTest, TheOfferIsOnDiskWithItsDiamondsBeforeTheScreenIsLeft) {
    SetDiamonds(30);
    Open();
    ASSERT_TRUE(harness.Tap("ActivateAllBoostersButton"));
    ASSERT_TRUE(Confirm(Vortanas::BoostersScene::ALL_BOOSTERS_QUESTION));
    const SinglePlayerData read = OnDisk();
    // The offer costs 20 diamonds: 30 - 20 = 10. Price and boosters are checked from the same
    // read, so one can not be stored without the other.
    EXPECT_EQ(diamondsOnDisk, 10);
    for (BoosterStatus status : {read.DoubleScore, read.SecondChange, read.Jackpot,
                                 read.TripleScore, read.RandomConsonant, read.RandomVowel})
        EXPECT_EQ(status, BoosterStatus::Enabled);
}

TEST_F(RobustBoostersTest, EveryWheelResultIsOnDiskAndTheWheelStaysSpent) {
    struct Case {
        T type;
        int spins;
        int diamonds;
    };
    // Expected values after starting from 4 spins and 100 diamonds: the spin sector adds one spin,
    // the diamond sector five diamonds, and the vowel sector changes neither.
    const Case cases[] = {{T::Spin, 5, 100}, {T::Diamonds, 4, 105}, {T::Vowel, 4, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        data.Spins = 4;
        // The previous case left the wheel spent, so it is made ready again.
        data.HasBoosterWheelTurned = false;
        SetDiamonds(100);
        // Stores the starting 100, so that a wheel result that is not saved shows up as the old
        // amount on disk.
        ASSERT_TRUE(harness.runtime().preferences().Save());
        Open();
        StopOn(harness, wheel(), c.type);
        const SinglePlayerData read = OnDisk();
        EXPECT_TRUE(read.HasBoosterWheelTurned);
        EXPECT_EQ(read.Spins, c.spins);
        EXPECT_EQ(diamondsOnDisk, c.diamonds);

        // The game restarted from the disk: the wheel can not be spun again.
        ASSERT_TRUE(engine::json::Read(read.ToJson(), data).ok());
        Open();
        EXPECT_FALSE(wheel().CanRotate());
    }
}

TEST_F(RobustBoostersTest, TheVideoRewardIsOnDisk) {
    Open();
    // Calls the completion callback directly, so no video has to be played.
    screen()->DidCompleteRewardedVideo(MyUtilities::AdsNetworks::AdUnitNetwork, true);
    EXPECT_EQ(OnDisk().Spins, 4 + Vortanas::BoostersScene::VIDEO_REWARD_SPINS);
}

TEST_F(RobustBoostersTest, AFailedSaveIsToldOncePerScreen) {
    Open();
    {
        // Lasts until the end of the block, so the two saves inside it, for the wheel and for the
        // video reward, both fail.
        engine::testing::ScopedWriteFault diskFull(0);
        StopOn(harness, wheel(), T::Vowel);
        harness.RunFor(0.5);
        EXPECT_EQ(DialogTexts(), std::vector<std::string>{PlayerNotices::SAVE_FAILED});
        screen()->DidCompleteRewardedVideo(MyUtilities::AdsNetworks::AdUnitNetwork, true);
        harness.RunFor(0.5);
        EXPECT_EQ(DialogTexts().size(), 1u) << "told once on this screen";
    }
    // The failed writes must not leave even a partial save behind.
    EXPECT_FALSE(harness.runtime().dataDirectory().Exists(GameKeys::PLAYER_SM_SAVE_FILE));

    // A new screen tells again.
    data.HasBoosterWheelTurned = false;
    Open();
    EXPECT_TRUE(DialogTexts().empty());
    // Set after Open(), so the dialog list is known to be empty before the first failing save on
    // this screen.
    engine::testing::ScopedWriteFault diskFull(0);
    StopOn(harness, wheel(), T::Vowel);
    harness.RunFor(0.5);
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{PlayerNotices::SAVE_FAILED});
}

TEST_F(RobustBoostersTest, ASaveThatFailsAsTheScreenIsLeftIsToldOnTheNextScreen) {
    Open();
    // Set once the screen is open, so the save made on leaving is the one that fails.
    engine::testing::ScopedWriteFault diskFull(0);
    screen()->OnExitButton_Clicked();
    harness.RunFor(0.5);
    ASSERT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonA"));  // "Ναι": save and leave
    // The notice has to outlive the change of screen, so the test waits for the main scene and
    // then gives the dialog time to appear.
    harness.RunUntil([&] { return SceneName() == GameKeys::MAIN_SCENE; }, 2);
    harness.RunFor(0.5);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{PlayerNotices::SAVE_FAILED});
}

TEST_F(RobustBoostersTest, ContinuingToAScreenNotBuiltYetTellsThePlayer) {
    data.Round = 5;
    Open();
    ASSERT_TRUE(harness.Tap("ContinueButton"));
    ASSERT_TRUE(Confirm(Vortanas::BoostersScene::SKIP_SPIN_QUESTION));
    harness.RunFor(0.5);
    // The player stays on the boosters screen instead of landing on an empty one.
    EXPECT_EQ(SceneName(), GameKeys::BOOSTERS_SCENE);
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{PlayerNotices::SCENE_UNAVAILABLE});
}

}  // namespace
