#pragma once
// A run with the ads manager and its simulated networks in the first scene, and
// a "screen" object carrying the interstitial and rewarded-video components, as
// the game's screens do. Frames are a quarter second, so minutes add up exactly.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdOverlay.h"
#include "ads/AdsManager.h"
#include "ads/DesktopAdUnitSdk.h"
#include "ads/DesktopAds.h"
#include "ads/DesktopPlacementSdk.h"
#include "ads/InterstitialAds.h"
#include "ads/VideoRewardedAds.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "support/Harness.h"

namespace ads_test {

inline testing_support::HarnessOptions QuarterSecondFrames() {
    testing_support::HarnessOptions options;
    options.frameTime = 0.25f;
    return options;
}

/// Records what the rewarded-video events deliver while it lives.
struct RewardedEvents {
    RewardedEvents() {
        using MyUtilities::VideoRewardedAds;
        readyToken = VideoRewardedAds::DidIsReadyRewardedVideo.Add(
            [this](MyUtilities::AdsNetworks n, bool s) { ready.emplace_back(n, s); });
        completeToken = VideoRewardedAds::DidCompleteRewardedVideo.Add(
            [this](MyUtilities::AdsNetworks n, bool s) { complete.emplace_back(n, s); });
    }
    ~RewardedEvents() {
        MyUtilities::VideoRewardedAds::DidIsReadyRewardedVideo.Remove(readyToken);
        MyUtilities::VideoRewardedAds::DidCompleteRewardedVideo.Remove(completeToken);
    }
    RewardedEvents(const RewardedEvents&) = delete;
    RewardedEvents& operator=(const RewardedEvents&) = delete;

    using Report = std::pair<MyUtilities::AdsNetworks, bool>;
    std::vector<Report> ready;
    std::vector<Report> complete;
    MyUtilities::AdEvent<MyUtilities::AdsNetworks, bool>::Token readyToken = 0;
    MyUtilities::AdEvent<MyUtilities::AdsNetworks, bool>::Token completeToken = 0;
};

class AdsFixture : public ::testing::Test {
protected:
    static constexpr char kStartScene[] = "AdsStart";
    static constexpr char kScreenScene[] = "AdsScreen";
    static constexpr char kCloseButton[] = "AdsManager/AdOverlay/CloseButton";

    AdsFixture() : harness(QuarterSecondFrames()) { Register(); }

    /// The start scene: the manager and a screen; a later screen scene has its own
    /// components and another manager (which must give way to the first).
    void Register() {
        engine::Runtime& rt = harness.runtime();
        rt.RegisterScene(kStartScene, [this](engine::Scene& scene) {
            MyUtilities::AddDesktopAdsManager(scene, settings);
            AddScreen(scene);
        });
        rt.RegisterScene(kScreenScene, [this](engine::Scene& scene) {
            MyUtilities::AddDesktopAdsManager(scene, settings);
            AddScreen(scene);
        });
    }
    void AddScreen(engine::Scene& scene) {
        engine::GameObject& screen = scene.CreateObject("Screen");
        interstitial = &screen.AddComponent<MyUtilities::InterstitialAds>();
        rewarded = &screen.AddComponent<MyUtilities::VideoRewardedAds>();
    }
    /// Loads the start scene and runs its first frame (the manager starts).
    void Start() {
        ASSERT_TRUE(harness.runtime().LoadSceneNow(kStartScene));
        harness.Step();
        ASSERT_NE(manager(), nullptr);
    }
    /// Opens the screen scene as the game does between screens.
    void OpenScreen() {
        harness.runtime().LoadScene(kScreenScene);
        harness.Step();  // the load happens at the end of this frame
        harness.Step();  // the new components start
    }
    /// Runs until the simulated inventory is ready.
    void WaitForInventory() { harness.RunFor(settings.InventoryDelaySeconds + 0.5); }
    void RunMinutes(double minutes) { harness.RunFor(minutes * 60); }

    MyUtilities::AdsManager* manager() { return MyUtilities::AdsManager::Instance(); }
    MyUtilities::DesktopAdUnitSdk& adUnit() {
        return *manager()->gameObject().GetComponent<MyUtilities::DesktopAdUnitSdk>();
    }
    MyUtilities::DesktopPlacementSdk& placement() {
        return *manager()->gameObject().GetComponent<MyUtilities::DesktopPlacementSdk>();
    }
    MyUtilities::AdOverlay* Overlay() {
        engine::GameObject* o = harness.runtime().Find("AdsManager/AdOverlay");
        return o != nullptr && !o->IsDestroyed() ? o->GetComponent<MyUtilities::AdOverlay>()
                                                 : nullptr;
    }
    std::size_t ShownCount() { return adUnit().Shown().size() + placement().Shown().size(); }
    /// Closes the ad on screen with its close button.
    void CloseAd() {
        ASSERT_NE(Overlay(), nullptr);
        ASSERT_TRUE(harness.Tap(kCloseButton));
        harness.Step();
    }

    MyUtilities::AdsSettings settings;
    testing_support::Harness harness;
    MyUtilities::InterstitialAds* interstitial = nullptr;
    MyUtilities::VideoRewardedAds* rewarded = nullptr;
};

}  // namespace ads_test
