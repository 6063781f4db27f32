// The boosters screen: the first diamonds, the booster results and the repeat on
// "Επανάληψη", the spin of each visit in swipe and tap mode, the diamond offer,
// the rewarded video, continuing to the next puzzle or the final round, and
// leaving with the game saved.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdsManager.h"
#include "ads/DesktopAds.h"
#include "ads/VideoRewardedAds.h"
#include "boosters_fixture.h"
#include "core/GameKeys.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "help/HowToPlay.h"
#include "single/BoosterLamps.h"
#include "ui/DialogScript.h"
#include "ui/MyLedUI.h"
#include "wheels/SwipeAnimation.h"

namespace {

using boosters_test::BoostersFixture;
using boosters_test::StopOn;
using MyUtilities::AdsNetworks;
using MyUtilities::VideoRewardedAds;
using Vortanas::BoosterStatus;
using Vortanas::GameKeys;
using Vortanas::SinglePlayerData;
using T = Vortanas::BoosterSectorType;

// Short names keep the expected-status tables below readable, one column per booster.
constexpr BoosterStatus Off = BoosterStatus::Disabled;
constexpr BoosterStatus On = BoosterStatus::Enabled;

/// The six statuses the screen's lamps show, in the lamps' order.
struct Boosters {
    // Keep this order the same in Of(), in Lamps() and in the brace lists of the tests. The fields
    // share one type, so two swapped entries would still compile and would just compare the wrong
    // boosters.
    BoosterStatus doubleScore, tripleScore, secondChange, jackpot, consonant, vowel;
    friend bool operator==(const Boosters&, const Boosters&) = default;
};

// Lets a failed EXPECT_EQ print the six statuses as enum numbers run together in field order,
// instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Boosters& b) {
    return out << int(b.doubleScore) << int(b.tripleScore) << int(b.secondChange) << int(b.jackpot)
               << int(b.consonant) << int(b.vowel);
}

// The saved-data side of the comparison; Lamps() is the on-screen side. Tests hold both against
// one expected value, so a result that reaches the data but not the lamps is noticed. Balader has
// no field here, so tests check it separately.
Boosters Of(const SinglePlayerData& d) {
    return {d.DoubleScore, d.TripleScore,     d.SecondChange,
            d.Jackpot,     d.RandomConsonant, d.RandomVowel};
}

class BoostersSceneTest : public BoostersFixture {
protected:
    // Sets up a game whose booster spin is still waiting, in round 3 so that the next stop is a
    // puzzle and not the final round. No scene is loaded yet: a test can still change data or
    // preferences before it calls Open().
    BoostersSceneTest() {
        data.Round = 3;
        data.GameScore = 4200;
        data.Spins = 4;
        data.CurrentScene = GameKeys::BOOSTERS_SCENE;
        data.IsBoosterSceneReady = true;
    }

    // Reads what the lamps display, not the data behind them. The lamps are looked up by name and
    // used without a null check, so the screen must have been opened first.
    Boosters Lamps() {
        const auto lamp = [this](const char* name) {
            return harness.Find<QV_Vortana::MyLedUI>(name)->Status();
        };
        return {lamp("DoubleScoreUI"), lamp("TripleScoreUI"),     lamp("SecondChangeUI"),
                lamp("JackpotUI"),     lamp("RandomConsonantUI"), lamp("RandomVowelUI")};
    }
    engine::Button& Button(const char* name) { return *harness.Find<engine::Button>(name); }
    // False both when the screen holds no button and when the button, or a parent of it, is
    // switched off.
    bool TurnWheelButtonShown() {
        engine::GameObject* button = screen()->TurnWheelButton;
        return button != nullptr && button->activeInHierarchy();
    }
    // Null while no dialog is open, which is how the tests check that no message was shown.
    engine::GameObject* Dialog() { return harness.Object("Canvas/Dialog"); }
    // Gives an empty string when there is no dialog, so a comparison with the expected text fails
    // instead of crashing.
    std::string DialogText() {
        engine::GameObject* text = harness.Object("Canvas/Dialog/Panel/MessageUI");
        return text != nullptr ? text->GetComponent<engine::Text>()->text : "";
    }
};

TEST_F(BoostersSceneTest, FirstVisitGivesTheFirstHundredDiamondsOnce) {
    // The gift depends on the preference key being absent, not on a balance of zero. A key left
    // over from elsewhere would make the 100 below meaningless.
    ASSERT_FALSE(harness.runtime().preferences().HasKey(SinglePlayerData::keyDiamonds));
    Open();
    EXPECT_EQ(data.Diamonds(), 100);
    EXPECT_EQ(Shown("DiamondsUI"), "100");
    EXPECT_EQ(Shown("SpinsUI"), "4");
    EXPECT_EQ(Shown("GameScoreUI"), "4200");

    // This writes the key directly, so the second visit finds it present and must leave the 7
    // alone.
    SetDiamonds(7);
    Open();
    EXPECT_EQ(data.Diamonds(), 7) << "a player who has had diamonds gets no more";
    EXPECT_EQ(Shown("DiamondsUI"), "7");
}

TEST_F(BoostersSceneTest, WheelSlidesInAndWaitsForItsSpin) {
    // Open() is not used here because it runs a frame and waits out the slide, and the starting
    // position can be seen only before the first frame.
    ASSERT_TRUE(harness.runtime().LoadSceneNow(GameKeys::BOOSTERS_SCENE));
    EXPECT_EQ(wheel().transform().position(), screen()->WheelStartTransform->position());
    harness.Step();
    EXPECT_TRUE(wheel().CanRotate());
    EXPECT_TRUE(wheel().SwipeIcon->IsAnimating());
    EXPECT_FALSE(TurnWheelButtonShown()) << "swipe mode";
    harness.RunFor(1.1);
    EXPECT_EQ(wheel().transform().position(), screen()->WheelFinalTransform->position());
}

// Stops the wheel on seven sectors in turn and checks data, lamps and displays after each. Every
// row begins with the 100 gift diamonds and 4 spins, so Diamonds ends at 100 + 5 = 105 and Spin at
// 4 + 1 = 5. The repeat sector has its own test.
TEST_F(BoostersSceneTest, BoosterResults) {
    struct Case {
        T type;
        Boosters boosters;
        int diamonds;
        int spins;
    };
    const Case cases[] = {
        {T::DoubleScore, {On, Off, Off, Off, Off, Off}, 100, 4},
        {T::TripleScore, {Off, On, Off, Off, Off, Off}, 100, 4},
        {T::SecondChange, {Off, Off, On, Off, Off, Off}, 100, 4},
        {T::Diamonds, {Off, Off, Off, Off, Off, Off}, 105, 4},
        {T::Spin, {Off, Off, Off, Off, Off, Off}, 100, 5},
        {T::Consonant, {Off, Off, Off, Off, On, Off}, 100, 4},
        {T::Vowel, {Off, Off, Off, Off, Off, On}, 100, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Vortanas::BoosterSectorText(c.type)));
        // Without the key, Open() hands out the first 100 diamonds again, which gives every row
        // the same starting balance.
        harness.runtime().preferences().DeleteKey(SinglePlayerData::keyDiamonds);
        // The second row expects DoubleScore off although the first row turned it on, so the game
        // is reset in between. The reset comes before the assignments because they restore what
        // the constructor had set.
        data.ResetGame();
        data.Round = 3;
        data.Spins = 4;
        data.CurrentScene = GameKeys::BOOSTERS_SCENE;
        data.IsBoosterSceneReady = true;
        Open();
        StopOn(harness, wheel(), c.type);
        EXPECT_EQ(Of(data), c.boosters);
        EXPECT_EQ(Lamps(), c.boosters);
        EXPECT_EQ(data.Balader, Off);
        EXPECT_EQ(data.Diamonds(), c.diamonds);
        EXPECT_EQ(Shown("DiamondsUI"), std::to_string(c.diamonds));
        EXPECT_EQ(data.Spins, c.spins);
        EXPECT_EQ(Shown("SpinsUI"), std::to_string(c.spins));
        // A result that is not the repeat closes the visit in three values together: the scene to
        // resume moves on to the puzzle, the spin counts as used, and the booster scene is no
        // longer pending.
        EXPECT_EQ(data.CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
        EXPECT_TRUE(data.HasBoosterWheelTurned);
        EXPECT_FALSE(data.IsBoosterSceneReady);
    }
}

TEST_F(BoostersSceneTest, TryAgainEnablesTheWheelAgainAnyNumberOfTimes) {
    Open();
    for (int repeat = 0; repeat < 3; ++repeat) {
        SCOPED_TRACE(repeat);
        // The screen is not reopened between the repeats, so the same wheel has to become ready
        // again by itself.
        StopOn(harness, wheel(), T::TryAgain);
        // All three visit values must stay as they were before the spin; otherwise a game resumed
        // now would lose the repeat it was given.
        EXPECT_EQ(data.CurrentScene, GameKeys::BOOSTERS_SCENE);
        EXPECT_FALSE(data.HasBoosterWheelTurned);
        EXPECT_TRUE(data.IsBoosterSceneReady);
        EXPECT_TRUE(wheel().CanRotate());
        EXPECT_TRUE(wheel().SwipeIcon->IsAnimating());
        EXPECT_EQ(Of(data), (Boosters{Off, Off, Off, Off, Off, Off}));
        EXPECT_EQ(data.Spins, 4);
    }
    // Any other sector after the repeats ends the visit as usual, so earlier repeats leave nothing
    // behind that blocks it.
    StopOn(harness, wheel(), T::TripleScore);
    EXPECT_EQ(data.CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
    EXPECT_TRUE(data.HasBoosterWheelTurned);
    EXPECT_EQ(data.TripleScore, On);
}

TEST_F(BoostersSceneTest, SwipeSpinsTheWheelOnceAVisit) {
    // A real swipe stops on a sector the test does not choose. It may be the repeat, which unlocks
    // the wheel again, so the loop allows up to six spins and ends at the first other result.
    Open();
    // Swipes until a spin stops elsewhere than on the repeat.
    for (int spin = 0; spin < 6 && !data.HasBoosterWheelTurned; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(wheel().CanRotate());
        harness.Swipe({150, 900}, {950, 900}, 0.25f);
        // The wheel locks and the swipe hint stops as soon as the swipe is made, not when the
        // wheel comes to rest, so a second swipe cannot add to a running spin.
        EXPECT_FALSE(wheel().CanRotate());
        EXPECT_FALSE(wheel().SwipeIcon->IsAnimating());
        ASSERT_TRUE(harness.RunUntil([&] { return !wheel().isRotating; }, 40));
    }
    // Fails if all six spins hit the repeat, since the check for a locked wheel below would then
    // have no meaning.
    ASSERT_TRUE(data.HasBoosterWheelTurned);
    EXPECT_NE(data.CurrentScene, GameKeys::BOOSTERS_SCENE);
    // Exact comparison is intended: a wheel that ignores the swipe keeps the very same rotation.
    const float rotation = wheel().Body()->rotation();
    harness.Swipe({150, 900}, {950, 900}, 0.25f);
    harness.RunFor(1);
    EXPECT_EQ(wheel().Body()->rotation(), rotation) << "a second spin";
}

TEST_F(BoostersSceneTest, WheelAlreadySpunOnThisLevelStaysLocked) {
    // IsBoosterSceneReady is still true from the constructor, so the used spin alone has to keep
    // the wheel locked.
    data.HasBoosterWheelTurned = true;
    data.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    Open();
    EXPECT_FALSE(wheel().CanRotate());
    EXPECT_FALSE(wheel().SwipeIcon->IsAnimating());

    // The mode is set before the screen is opened again, so the new screen starts in tap mode.
    // There the button must stay hidden as well, because it is the other way to start a spin.
    SetTapMode(true);
    Open();
    EXPECT_FALSE(wheel().CanRotate());
    EXPECT_FALSE(TurnWheelButtonShown());
}

TEST_F(BoostersSceneTest, TapModeSpinsWithTheButton) {
    SetTapMode(true);
    Open();
    // The wheel and the screen each hold their own copy of the mode, and both have to agree with
    // the preference.
    EXPECT_TRUE(wheel()._isSwipeOff);
    EXPECT_TRUE(screen()->_isSwipeOff);
    EXPECT_FALSE(wheel().SwipeIcon->IsAnimating());
    ASSERT_TRUE(TurnWheelButtonShown());

    harness.Swipe({150, 900}, {950, 900}, 0.25f);
    harness.RunFor(0.5);
    EXPECT_EQ(wheel().Body()->angularVelocity(), 0) << "swipes are ignored";

    EXPECT_TRUE(harness.Tap("TurnWheelButton"));
    EXPECT_FALSE(TurnWheelButtonShown());
    // The button starts the spin after a delay of about two seconds: the wheel is still at rest
    // 1.9 s after the tap and turning at 2.1 s. The button is hidden from the tap on, so it cannot
    // be pressed twice during the wait.
    harness.RunFor(1.9);
    EXPECT_EQ(wheel().Body()->angularVelocity(), 0);
    harness.RunFor(0.2);
    EXPECT_NE(wheel().Body()->angularVelocity(), 0);
    ASSERT_TRUE(harness.RunUntil([&] { return wheel().Body()->angularVelocity() == 0; }, 30));
    // One more frame lets the screen react to the stop before the button is checked.
    harness.Step();
    EXPECT_EQ(TurnWheelButtonShown(), !data.HasBoosterWheelTurned)
        << "shown again only after the repeat";

    // A repeat shows the button again.
    StopOn(harness, wheel(), T::TryAgain);
    // StopOn() pushes the wheel directly, without the button or a swipe, so this holds whichever
    // sector the spin above ended on.
    EXPECT_TRUE(TurnWheelButtonShown());
    EXPECT_FALSE(wheel().SwipeIcon->IsAnimating());
}

TEST_F(BoostersSceneTest, DiamondOffer) {
    struct Case {
        int diamonds;
        int left;
        bool activated;
    };
    // The offer costs 20 diamonds: 19 is just too few and stays 19, 20 is just enough and leaves
    // 0, and 57 leaves 37.
    const Case cases[] = {{19, 19, false}, {20, 0, true}, {57, 37, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        data.ResetGame();
        data.Balader = Off;
        // Writing the balance also creates the key, so Open() does not replace it with the first
        // 100 diamonds.
        SetDiamonds(c.diamonds);
        Open();
        EXPECT_TRUE(harness.Tap("ActivateAllBoostersButton"));
        if (c.activated) {
            EXPECT_EQ(data.Diamonds(), c.diamonds) << "spent before the question was answered";
            EXPECT_TRUE(Confirm(Vortanas::BoostersScene::ALL_BOOSTERS_QUESTION));
        }
        EXPECT_EQ(data.Diamonds(), c.left);
        EXPECT_EQ(Shown("DiamondsUI"), std::to_string(c.left));
        EXPECT_EQ(screen()->IsAllBoostersActivated, c.activated);
        const Boosters expected =
            c.activated ? Boosters{On, On, On, On, On, On} : Boosters{Off, Off, Off, Off, Off, Off};
        EXPECT_EQ(Of(data), expected);
        EXPECT_EQ(Lamps(), expected);
        EXPECT_EQ(data.Balader, Off) << "the wildcard is not on offer";
        EXPECT_EQ(Dialog(), nullptr) << "no message";

        // A second press on the same visit does nothing, even with enough diamonds.
        SetDiamonds(40);
        // Calling the handler directly buys at once; the question belongs to the tap on the
        // button.
        screen()->OnActivateAllBoostersButton_Clicked();
        // In the row with 19 diamonds nothing was bought before, so this press is the first
        // purchase and leaves 40 - 20 = 20. In the other rows the offer is already used and the 40
        // stay.
        EXPECT_EQ(data.Diamonds(), c.activated ? 40 : 20);
    }
}

TEST_F(BoostersSceneTest, NoKeepsTheFreeSpinAndTheDiamondsAndYesLightsTheLampsInTurn) {
    SetDiamonds(30);
    Open();
    // Both buttons ask before something is given up, the free spin or the diamonds. Answering no
    // has to leave the screen as it was, so the second button can be tried on the same visit.
    for (const char* button : {"ContinueButton", "ActivateAllBoostersButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(harness.Tap(button));
        harness.RunFor(0.4);
        ASSERT_NE(Dialog(), nullptr) << "nothing was asked";
        ASSERT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonC"));  // "Όχι"
        harness.RunFor(1.0);
        EXPECT_EQ(SceneName(), Vortanas::GameKeys::BOOSTERS_SCENE);
        EXPECT_TRUE(screen()->FreeSpinLeft());
        EXPECT_EQ(data.Diamonds(), 30);
    }
    ASSERT_TRUE(harness.Tap("ActivateAllBoostersButton"));
    harness.RunFor(0.4);
    ASSERT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonA"));
    // Waits for the moment of payment, 30 - 20 = 10, because the lamp timings below are counted
    // from there.
    ASSERT_TRUE(harness.RunUntil([&] { return data.Diamonds() == 10; }, 2));
    harness.RunFor(0.05);
    const auto& lamps = *screen()->BoosterLamps;
    // The Lamps table holds pointers to members, so this picks the lamp object behind entry 0, and
    // the next line the one behind entry 5.
    const auto& first = lamps.*(Vortanas::BoosterLamps::Lamps[0].Field);
    const auto& last = lamps.*(Vortanas::BoosterLamps::Lamps[5].Field);
    EXPECT_GT(first->transform().localScale.x, 1.05f) << "the first lamp pulses first";
    EXPECT_FLOAT_EQ(last->transform().localScale.x, 1.0f);
    // Long enough for the whole run of pulses to finish; a lamp left enlarged would show up here.
    harness.RunFor(1.5);
    EXPECT_FLOAT_EQ(first->transform().localScale.x, 1.0f);
    EXPECT_EQ(data.Diamonds(), 10);
}

TEST_F(BoostersSceneTest, OfferStartsAfreshOnTheNextVisit) {
    SetDiamonds(50);
    Open();
    screen()->OnActivateAllBoostersButton_Clicked();
    EXPECT_EQ(data.Diamonds(), 30);
    // Resets the game but not the diamonds, which are kept in the preferences: the second purchase
    // starts from 30 and leaves 10.
    data.ResetGame();
    Open();
    EXPECT_FALSE(screen()->IsAllBoostersActivated);
    screen()->OnActivateAllBoostersButton_Clicked();
    EXPECT_EQ(data.Diamonds(), 10);
}

TEST_F(BoostersSceneTest, VideoRewardIsGivenOnceAVisit) {
    Open();
    engine::Button& video = Button("ShowRewardedVideoButton");
    EXPECT_FALSE(video.interactable) << "until a video is ready";
    VideoRewardedAds::DidIsReadyRewardedVideo.Raise(AdsNetworks::PlacementNetwork, false);
    EXPECT_FALSE(video.interactable);
    VideoRewardedAds::DidIsReadyRewardedVideo.Raise(AdsNetworks::PlacementNetwork, true);
    EXPECT_TRUE(video.interactable);

    // The event is raised directly, so the reward is tested without an ad being shown. It adds two
    // spins: 4 + 2 = 6.
    VideoRewardedAds::DidCompleteRewardedVideo.Raise(AdsNetworks::PlacementNetwork, true);
    EXPECT_TRUE(screen()->hasRewardEarned);
    EXPECT_FALSE(video.interactable);
    EXPECT_EQ(data.Spins, 6);
    EXPECT_EQ(Shown("SpinsUI"), "6");

    // Later videos of the visit give nothing and take nothing back.
    VideoRewardedAds::DidIsReadyRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
    EXPECT_FALSE(video.interactable);
    // A failed video after the reward must neither take the spins back nor open the message that a
    // failure normally brings.
    VideoRewardedAds::DidCompleteRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, false);
    VideoRewardedAds::DidIsReadyRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
    VideoRewardedAds::DidCompleteRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
    screen()->OnShowVideoButton_Clicked();
    EXPECT_EQ(data.Spins, 6);
    EXPECT_EQ(Dialog(), nullptr);

    // The next visit may earn again.
    Open();
    // The earned mark belongs to the visit while the spins belong to the game, so the count goes
    // on from 6 to 8. The button held in video is from the earlier scene and must not be used
    // after the second Open().
    EXPECT_FALSE(screen()->hasRewardEarned);
    VideoRewardedAds::DidCompleteRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
    EXPECT_EQ(data.Spins, 8);
}

TEST_F(BoostersSceneTest, NoVideoSaysSoAndTheOfferCanBeTriedAgain) {
    Open();
    engine::Button& video = Button("ShowRewardedVideoButton");
    VideoRewardedAds::DidIsReadyRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
    // No ads manager: nothing can be shown, which is reported as a failed video.
    EXPECT_TRUE(harness.Tap("ShowRewardedVideoButton"));
    // The button stays off after a failure until a network reports a video again, as the end of
    // the test shows.
    EXPECT_FALSE(video.interactable);
    EXPECT_FALSE(screen()->hasRewardEarned);
    EXPECT_EQ(data.Spins, 4);
    ASSERT_NE(Dialog(), nullptr);
    harness.RunFor(0.5);
    EXPECT_EQ(DialogText(), Vortanas::LanguageManager::GreekDictionary(
                                Vortanas::MessageKeys::VideoRewardNotReady));
    EXPECT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonB"));
    harness.RunFor(1);
    EXPECT_EQ(SceneName(), GameKeys::BOOSTERS_SCENE) << "closing the message does nothing";

    VideoRewardedAds::DidIsReadyRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
    EXPECT_TRUE(video.interactable);
}

/// The screen with the desktop ads manager and its simulated networks.
class BoostersVideoTest : public BoostersSceneTest {
protected:
    // Runs when the scene is loaded, not during construction, so the fixture's registered callback
    // reaches this override. The manager is added with its default settings, which the test relies
    // on for the length of the video.
    void BuildScene(engine::Scene& scene) override {
        MyUtilities::AddDesktopAdsManager(scene);
        BoostersSceneTest::BuildScene(scene);
    }
};

TEST_F(BoostersVideoTest, WatchedVideoGivesTwoSpinsAndRestartsThePacing) {
    Open();
    engine::Button& video = Button("ShowRewardedVideoButton");
    ASSERT_TRUE(harness.RunUntil([&] { return video.interactable; }, 5));
    // Lets the pacing count rise above zero first; otherwise its return to zero could not be told
    // from never having moved.
    harness.RunFor(60);
    ASSERT_GT(MyUtilities::AdsManager::Instance()->Minutes(), 0);

    EXPECT_TRUE(harness.Tap("ShowRewardedVideoButton"));
    EXPECT_FALSE(video.interactable);
    ASSERT_TRUE(harness.RunUntil([&] { return harness.Object("AdsManager/AdOverlay"); }, 2));
    // The count restarts when the ad appears, before it has been watched or closed.
    EXPECT_EQ(MyUtilities::AdsManager::Instance()->Minutes(), 0);
    // Waits out the full video and half a second more, so that closing it counts as watched.
    harness.RunFor(MyUtilities::AdsSettings{}.RewardedVideoSeconds + 0.5);
    EXPECT_TRUE(harness.Tap("AdsManager/AdOverlay/CloseButton"));
    ASSERT_TRUE(harness.RunUntil([&] { return screen()->hasRewardEarned; }, 2));
    EXPECT_EQ(data.Spins, 6);
    EXPECT_EQ(Shown("SpinsUI"), "6");
    harness.RunFor(3);
    EXPECT_FALSE(video.interactable);
}

TEST_F(BoostersSceneTest, ContinueGoesToTheNextPuzzleOrEveryFifthRoundToTheFinal) {
    struct Case {
        int round;
        const char* next;
    };
    // Rounds divisible by 5 lead to the final round: 10 and 5 do, 11 and 4 go on to a puzzle.
    const Case cases[] = {{11, GameKeys::SINGLE_PLAYER_SCENE},
                          {10, GameKeys::SINGLE_FINAL_WHEEL_SCENE},
                          {4, GameKeys::SINGLE_PLAYER_SCENE},
                          {5, GameKeys::SINGLE_FINAL_WHEEL_SCENE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        data.Round = c.round;
        Open();
        EXPECT_EQ(screen()->GetNextScene(), c.next);
        // Remembers where the log stands now. Two rows look for the same scene name, and without
        // this mark the second could pass on the first one's entry.
        const std::size_t since = engine::Log::NextSerial();
        EXPECT_TRUE(harness.Tap("ContinueButton"));
        // The free spin is still there: giving it up is asked first.
        EXPECT_TRUE(Confirm(Vortanas::BoostersScene::SKIP_SPIN_QUESTION));
        // The scene to resume is recorded before the load, so it is right even when the load
        // cannot happen.
        EXPECT_EQ(data.CurrentScene, c.next);
        // The result is ignored on purpose: in a row whose scene is not registered the wait simply
        // runs out, and the branches below check both outcomes.
        harness.RunUntil([&] { return SceneName() != GameKeys::BOOSTERS_SCENE; }, 3);
        if (harness.runtime().HasScene(c.next)) {
            EXPECT_EQ(SceneName(), c.next);
        } else {
            // The final round's scene comes later: the load is only logged.
            EXPECT_EQ(SceneName(), GameKeys::BOOSTERS_SCENE);
            EXPECT_TRUE(engine::Log::Contains(c.next, since));
            // A load that fails must take its loading bar away and leave the button usable, or the
            // player would be stuck here.
            EXPECT_EQ(harness.Object("Canvas/LoadingBar"), nullptr);
            EXPECT_TRUE(Button("ContinueButton").isActiveAndEnabled());
        }
        // The rows share one game without a reset, so the next row is asked about its free spin
        // only because this one is still unused.
        EXPECT_FALSE(data.HasBoosterWheelTurned) << "continue alone does not spin";
    }
}

TEST_F(BoostersSceneTest, ExitAsksThenSavesAndGoesToTheMainMenu) {
    Open();
    StopOn(harness, wheel(), T::Vowel);
    const auto& dir = harness.runtime().dataDirectory();

    // The spin was saved as it stopped; "Όχι" keeps the player here and writes nothing.
    const auto spun = dir.ReadAllText(GameKeys::PLAYER_SM_SAVE_FILE);
    ASSERT_TRUE(spun.has_value());
    EXPECT_EQ(*spun, data.ToJson());
    // Removing the file makes its presence meaningful: if it exists after the answer, leaving the
    // question has written it.
    ASSERT_TRUE(dir.Delete(GameKeys::PLAYER_SM_SAVE_FILE));
    EXPECT_TRUE(harness.Tap("ExitButton"));
    harness.RunFor(0.5);
    EXPECT_EQ(DialogText(),
              Vortanas::LanguageManager::GreekDictionary(Vortanas::MessageKeys::ExitOrNot));
    EXPECT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonC"));
    harness.RunFor(1);
    EXPECT_EQ(SceneName(), GameKeys::BOOSTERS_SCENE);
    EXPECT_FALSE(dir.Exists(GameKeys::PLAYER_SM_SAVE_FILE));

    // The back key asks the same question; "Ναι" saves and leaves.
    harness.Press(engine::Key::Escape);
    harness.RunFor(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonA"));
    harness.RunUntil([&] { return SceneName() == GameKeys::MAIN_SCENE; }, 2);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    ASSERT_TRUE(dir.Exists(GameKeys::PLAYER_SM_SAVE_FILE));
    EXPECT_EQ(*dir.ReadAllText(GameKeys::PLAYER_SM_SAVE_FILE), data.ToJson());

    // A second data object reads the file back, which shows that the saved text restores the game
    // and not just that it matches ToJson().
    SinglePlayerData saved(harness.runtime().preferences(), dir);
    ASSERT_TRUE(saved.LoadFromFile());
    // This value comes from the spin on the vowel, not from leaving: the saved game points to the
    // puzzle, although the player left from the boosters screen.
    EXPECT_EQ(saved.CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
    EXPECT_TRUE(saved.HasBoosterWheelTurned);
    EXPECT_FALSE(saved.IsBoosterSceneReady);
    EXPECT_EQ(saved.RandomVowel, On);
    EXPECT_EQ(saved.Round, 3);
}

}  // namespace

namespace {

TEST_F(BoostersSceneTest, TheQuestionMarkOpensTheBoostersPageAndLeavesTheWheelAsItWas) {
    Open();
    ASSERT_TRUE(harness.Tap("HelpButton"));
    harness.Step();
    auto* help = harness.Find<Vortanas::HowToPlay>("Canvas/HowToPlayPanel");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentPage(), static_cast<int>(Vortanas::HelpPage::Boosters));
    ASSERT_TRUE(harness.Tap("CloseHelpButton"));
    // The panel is given two frames to disappear after the tap before it is looked up again.
    harness.Step();
    harness.Step();
    EXPECT_EQ(harness.Object("Canvas/HowToPlayPanel"), nullptr);
    // The taps on the help buttons must not count as a spin, so the wheel is still free and the
    // spins are unchanged.
    EXPECT_TRUE(wheel().CanRotate());
    EXPECT_EQ(data.Spins, 4);
}

}  // namespace
