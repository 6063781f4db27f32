// Rewarded videos: the ready reports of both networks, a video watched to its end
// against one closed early, and the failed report when nothing is ready.

#include "ads_fixture.h"

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using MyUtilities::AdsNetworks;
using namespace ads_test;

// Starts the ads with a chosen stock of videos and compares what the recorder collected with what
// the networks and the overlay show.
class AdsRewardedTest : public AdsFixture {
protected:
    /// Starts with only `network` holding videos and waits for them.
    void StartWithVideoOn(AdsNetworks network) {
        // The order matters: the flags are set after the start but before the wait, because the
        // videos arrive during that wait.
        Start();
        adUnit().HasInventory = network == AdsNetworks::AdUnitNetwork;
        placement().HasInventory = network == AdsNetworks::PlacementNetwork;
        WaitForInventory();
    }
    // `ready` collects the availability reports and `complete` the outcomes; each report is a
    // network with a flag.
    RewardedEvents events;
};

TEST_F(AdsRewardedTest, BothNetworksReportReadyVideos) {
    Start();
    // Starting alone reports nothing, so whatever is found after the wait came from the loads.
    EXPECT_TRUE(events.ready.empty());
    WaitForInventory();
    EXPECT_TRUE(rewarded->IsAdUnitVideoReady());
    EXPECT_TRUE(rewarded->IsPlacementVideoReady());
    const RewardedEvents::Report adUnitReady{AdsNetworks::AdUnitNetwork, true};
    const RewardedEvents::Report placementReady{AdsNetworks::PlacementNetwork, true};
    // Both reports are searched for by value, so the test does not depend on which network answers
    // first or on how many reports come in.
    EXPECT_NE(std::find(events.ready.begin(), events.ready.end(), adUnitReady), events.ready.end());
    EXPECT_NE(std::find(events.ready.begin(), events.ready.end(), placementReady),
              events.ready.end());
    EXPECT_EQ(adUnit().Loads().back().adUnitId, MyUtilities::VideoRewardedAds::AdUnitSample);
    EXPECT_TRUE(adUnit().Loads().back().rewarded);
}

TEST_F(AdsRewardedTest, ScreenOpenedLaterLearnsOfTheReadyPlacementVideo) {
    Start();
    WaitForInventory();
    // The video was already loaded when this second screen appears, so its component cannot wait
    // for a new load to learn of it.
    OpenScreen();
    harness.Step();
    EXPECT_TRUE(rewarded->IsPlacementVideoReady());
    EXPECT_EQ(placement().ListenerCount(), 1u);  // the first screen's component has left
}

// One viewing: the network that holds the video, the seconds played before the ad is closed, and
// the exact outcome reports expected. An empty list means that no report may arrive.
struct WatchCase {
    AdsNetworks network;
    double watchedSeconds;
    std::vector<RewardedEvents::Report> reports;
};

class AdsWatchTest : public AdsRewardedTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(AdsWatchTest, OnlyAVideoWatchedToItsEndIsFinished) {
    const WatchCase c = GetParam();
    StartWithVideoOn(c.network);
    // Lets the manager's minute count grow first; without this the check for 0 below would pass
    // even if showing a video did not reset it.
    RunMinutes(2);
    events.ready.clear();
    rewarded->ShowRewardedVideo();
    EXPECT_EQ(manager()->Minutes(), 0);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->Content.rewarded);
    harness.RunFor(c.watchedSeconds);
    CloseAd();
    // The outcome and the removal of the overlay are checked one frame after the close.
    harness.Step();
    EXPECT_EQ(events.complete, c.reports);
    EXPECT_EQ(Overlay(), nullptr);
}

// Each network is tried on both sides of the video's end: 5 seconds is past it, 2 seconds is not.
// Closed early, the placement network still reports, with false.
INSTANTIATE_TEST_SUITE_P(
    Networks, AdsWatchTest,
    ::testing::Values(
        WatchCase{AdsNetworks::AdUnitNetwork, 5, {{AdsNetworks::AdUnitNetwork, true}}},
        // An ad-unit video closed early reports nothing at all.
        WatchCase{AdsNetworks::AdUnitNetwork, 2, {}},
        WatchCase{AdsNetworks::PlacementNetwork, 5, {{AdsNetworks::PlacementNetwork, true}}},
        WatchCase{AdsNetworks::PlacementNetwork, 2, {{AdsNetworks::PlacementNetwork, false}}}));

TEST_F(AdsRewardedTest, NothingReadyFailsAtOnce) {
    Start();
    adUnit().HasInventory = false;
    placement().HasInventory = false;
    WaitForInventory();
    rewarded->ShowRewardedVideo();
    // No frame is stepped after the request, so the failure has to be reported within the call
    // itself. It carries the ad-unit network although neither network had a video.
    EXPECT_EQ(events.complete,
              (std::vector<RewardedEvents::Report>{{AdsNetworks::AdUnitNetwork, false}}));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdsRewardedTest, BothReadyShowsOneVideo) {
    Start();
    WaitForInventory();
    rewarded->ShowRewardedVideo();
    EXPECT_EQ(ShownCount(), 1u);
    ASSERT_NE(Overlay(), nullptr);
    // Either network may win, so the test reads which one showed its video and expects the
    // matching ad id.
    const bool fromAdUnit = adUnit().Shown().size() == 1;
    EXPECT_EQ(Overlay()->Content.adId, fromAdUnit
                                           ? MyUtilities::VideoRewardedAds::AdUnitSample
                                           : MyUtilities::VideoRewardedAds::PlacementDefault);
    // The player sees a marked ad with its close button, not where it came from.
    std::vector<engine::Text*> labels;
    // Gathers every text below the overlay, so a label added later is covered by the checks too.
    Overlay()->gameObject().GetComponentsInChildren(labels);
    bool marked = false;
    for (const engine::Text* label : labels) {
        EXPECT_EQ(label->text.find(Overlay()->Content.adId), std::string::npos) << label->text;
        EXPECT_EQ(label->text.find(Overlay()->Content.networkName), std::string::npos)
            << label->text;
        // One label equal to the whole word is enough; the others may say anything but the ad id
        // and the network name.
        marked = marked || label->text == "ΔΙΑΦΗΜΙΣΗ";
    }
    EXPECT_TRUE(marked);
    EXPECT_TRUE(Overlay()->CloseButton->isActiveAndEnabled());
}

TEST_F(AdsRewardedTest, BackKeyClosesTheAd) {
    StartWithVideoOn(AdsNetworks::PlacementNetwork);
    rewarded->ShowRewardedVideo();
    ASSERT_NE(Overlay(), nullptr);
    // Escape arrives right after the video starts, so the outcome is the same false report as for
    // a placement video closed after 2 seconds.
    harness.Press(engine::Key::Escape);
    harness.Step();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(events.complete,
              (std::vector<RewardedEvents::Report>{{AdsNetworks::PlacementNetwork, false}}));
}

TEST_F(AdsRewardedTest, OverlayTakesThePressesMeantForTheScreen) {
    StartWithVideoOn(AdsNetworks::AdUnitNetwork);
    rewarded->ShowRewardedVideo();
    // The tap lands in the middle of a 1080 by 1920 screen. It must neither reach the screen below
    // nor close the ad.
    EXPECT_FALSE(harness.TapAt({540, 960}));  // the backdrop takes it; no widget reacts
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(AdsRewardedTest, ScreenLeftWhileTheVideoPlaysIsNotCalledBack) {
    StartWithVideoOn(AdsNetworks::AdUnitNetwork);
    rewarded->ShowRewardedVideo();
    // Five seconds is a full viewing, which would bring a true report if the screen were still
    // there. The empty list at the end therefore shows that the callback was dropped, not that the
    // video was cut short.
    harness.RunFor(5);
    OpenScreen();  // the component that asked is gone
    ASSERT_NE(Overlay(), nullptr);
    CloseAd();
    harness.Step();
    EXPECT_TRUE(events.complete.empty());
}

}  // namespace
