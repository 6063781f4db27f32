// The ads manager's life and the interstitial pacing: one instance for the run,
// its start-up, the minute clock, the eight-minute pause and the turns of the
// two networks.

#include "ads_fixture.h"

#include "engine/Log.h"

namespace {

using MyUtilities::AdsNetworks;
using namespace ads_test;

// Plays minutes of game time in quarter-second frames and checks when an interstitial may appear
// and which network supplies it. The manager counts the minutes, and outside test mode
// ShowInterstitial does nothing until eight have passed. It then tries the network whose turn it
// is and falls back on the other. A shown ad sets the count to zero and hands the turn to the
// network that did not show it. Inventory needs a delay to become ready, so most tests that expect
// a certain network wait for it first.
class AdsPacingTest : public AdsFixture {
protected:
    /// Runs until the run has lasted `seconds` of game time.
    void RunUntilTime(double seconds) { harness.RunFor(seconds - harness.runtime().clock().time); }
};

TEST_F(AdsPacingTest, OneManagerLivesAcrossSceneLoads) {
    Start();
    MyUtilities::AdsManager* first = manager();
    RunMinutes(1);
    // The screen scene builds a manager of its own, which has to give way to the running one.
    OpenScreen();
    harness.Step();
    EXPECT_EQ(manager(), first);
    // The minute counted before the load is still there, so changing screens does not restart the
    // pause.
    EXPECT_EQ(manager()->Minutes(), 1);
    int managers = 0;
    harness.runtime().ForEachObject([&](engine::GameObject& o) {
        if (o.GetComponent<MyUtilities::AdsManager>() != nullptr)
            ++managers;
    });
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(placement().Shown().size(), 0u);
}

TEST_F(AdsPacingTest, StartUpStartsBothNetworksAndLogsThem) {
    // Taken before Start so that lines logged by earlier tests cannot satisfy the checks.
    const std::size_t since = engine::Log::NextSerial();
    Start();
    harness.Step();
    for (const char* line : {"Initializing Ads Networks...", "Is Testing On: False",
                             "Activated Ads Networks: ", "AdUnitNetwork", "PlacementNetwork",
                             "Initializing Finshed...", "desktop-simulation-1.0"})
        EXPECT_TRUE(engine::Log::Contains(line, since)) << line;
    EXPECT_TRUE(placement().IsInitialized());
    EXPECT_EQ(placement().AppId(), MyUtilities::AdsSettings::DEFAULT_PLACEMENT_APP_ID);
    EXPECT_TRUE(adUnit().IsInitialized());
    EXPECT_EQ(manager()->CurrentNetwork, AdsNetworks::AdUnitNetwork);
}

TEST_F(AdsPacingTest, InterstitialWaitsForTheEighthCountedMinute) {
    Start();
    // This is second 479, one short of the eighth minute. The helper subtracts the time already
    // played, so the frame run by Start does not shift the limit.
    RunUntilTime(7 * 60 + 59);
    EXPECT_EQ(manager()->Minutes(), 7);
    EXPECT_FALSE(manager()->CanShowAd());
    interstitial->ShowInterstitial();
    harness.Step();
    EXPECT_EQ(ShownCount(), 0u);
    EXPECT_EQ(Overlay(), nullptr);

    RunUntilTime(8 * 60);
    EXPECT_EQ(manager()->Minutes(), 8);
    interstitial->ShowInterstitial();
    // The sum over both networks is used because this screen was opened during the pause and has
    // no ad-unit interstitial loaded, so the other network stands in.
    EXPECT_EQ(ShownCount(), 1u);
    EXPECT_EQ(manager()->Minutes(), 0);
    EXPECT_NE(Overlay(), nullptr);
    CloseAd();
    interstitial->ShowInterstitial();  // the pause has started again
    EXPECT_EQ(ShownCount(), 1u);
}

TEST_F(AdsPacingTest, TestModeShowsAnAdAtEveryCall) {
    settings.IsTestingOn = true;
    Start();
    WaitForInventory();
    for (std::size_t i = 1; i <= 3; ++i) {
        interstitial->ShowInterstitial();
        EXPECT_EQ(ShownCount(), i);
        CloseAd();
        // The ad just shown is used up, and the next round needs new inventory.
        WaitForInventory();
    }
    EXPECT_EQ(adUnit().Loads().front().adUnitId, MyUtilities::InterstitialAds::AdUnitSample);
}

struct TurnCase {
    AdsNetworks current;
    bool adUnitHasAd;
    bool placementHasAd;
    int shownAdUnit;
    int shownPlacement;
    AdsNetworks next;
};

class AdsTurnTest : public AdsPacingTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(AdsTurnTest, PreferredNetworkFirstOtherStandsIn) {
    const TurnCase c = GetParam();
    settings.IsTestingOn = true;
    Start();
    // The flags can be set only after Start, since the networks live on the manager's object.
    // Setting them before the wait decides what is ready when it ends.
    adUnit().HasInventory = c.adUnitHasAd;
    placement().HasInventory = c.placementHasAd;
    WaitForInventory();
    manager()->CurrentNetwork = c.current;
    interstitial->ShowInterstitial();
    EXPECT_EQ(adUnit().Shown().size(), static_cast<std::size_t>(c.shownAdUnit));
    EXPECT_EQ(placement().Shown().size(), static_cast<std::size_t>(c.shownPlacement));
    EXPECT_EQ(manager()->CurrentNetwork, c.next);
    // When neither network has an ad, nothing is shown and the turn stays where it was.
    if (c.shownAdUnit + c.shownPlacement > 0) {
        EXPECT_EQ(manager()->Minutes(), 0);
        EXPECT_NE(Overlay(), nullptr);
    }
}

// After a show, the turn goes to the network that did not serve. In the second row the placement
// network stands in for the ad-unit network, so the ad-unit network keeps its turn.
INSTANTIATE_TEST_SUITE_P(
    Networks, AdsTurnTest,
    ::testing::Values(
        TurnCase{AdsNetworks::AdUnitNetwork, true, true, 1, 0, AdsNetworks::PlacementNetwork},
        TurnCase{AdsNetworks::AdUnitNetwork, false, true, 0, 1, AdsNetworks::AdUnitNetwork},
        TurnCase{AdsNetworks::PlacementNetwork, true, true, 0, 1, AdsNetworks::AdUnitNetwork},
        TurnCase{AdsNetworks::PlacementNetwork, true, false, 1, 0, AdsNetworks::PlacementNetwork},
        TurnCase{AdsNetworks::AdUnitNetwork, false, false, 0, 0, AdsNetworks::AdUnitNetwork},
        TurnCase{AdsNetworks::PlacementNetwork, false, false, 0, 0,
                 AdsNetworks::PlacementNetwork}));

TEST_F(AdsPacingTest, NetworksTakeTurnsAcrossPausedInterstitials) {
    Start();
    RunMinutes(8);
    OpenScreen();  // a screen opened after the pause loads its ad-unit interstitial
    WaitForInventory();
    // Both networks must be ready here; otherwise the result could come from standing in and would
    // prove nothing about turns.
    ASSERT_TRUE(interstitial->Interstitial() != nullptr &&
                interstitial->Interstitial()->IsLoaded());
    ASSERT_TRUE(placement().IsReady(MyUtilities::InterstitialAds::PlacementDefault));

    interstitial->ShowInterstitial();
    EXPECT_EQ(adUnit().Shown().size(), 1u);
    EXPECT_EQ(manager()->CurrentNetwork, AdsNetworks::PlacementNetwork);
    CloseAd();

    // The first ad set the count to zero, so a full eight minutes are needed again.
    RunMinutes(8);
    OpenScreen();
    WaitForInventory();
    interstitial->ShowInterstitial();
    EXPECT_EQ(placement().Shown(), (std::vector<std::string>{"video"}));
    EXPECT_EQ(adUnit().Shown().size(), 1u);
    EXPECT_EQ(manager()->CurrentNetwork, AdsNetworks::AdUnitNetwork);
}

TEST_F(AdsPacingTest, ScreenOpenedDuringThePauseLoadsNoAdUnitInterstitial) {
    Start();
    WaitForInventory();
    EXPECT_FALSE(interstitial->Interstitial()->IsLoaded());
    // Rewarded videos are not held back by the pause, so they are the only loads allowed here.
    for (const auto& load : adUnit().Loads())
        EXPECT_TRUE(load.rewarded) << load.adUnitId;
}

TEST_F(AdsPacingTest, WithoutPlacementAppIdTheAdUnitNetworkServesAlone) {
    // Cleared before Start, because the manager receives the settings when the scene is built.
    settings.PlacementAppId.clear();
    Start();
    RunMinutes(8);
    OpenScreen();
    WaitForInventory();
    EXPECT_FALSE(placement().IsInitialized());
    EXPECT_FALSE(placement().IsReady(MyUtilities::InterstitialAds::PlacementDefault));
    // Gives the turn to the network that cannot serve, so the ad shown has to come from the
    // fallback.
    manager()->CurrentNetwork = AdsNetworks::PlacementNetwork;
    interstitial->ShowInterstitial();
    EXPECT_EQ(adUnit().Shown().size(), 1u);
    EXPECT_TRUE(placement().MetaData().empty());
}

}  // namespace
