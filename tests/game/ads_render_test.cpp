// Offscreen pictures of the consent panel and of the simulated ads over the
// start-up screen. The PNGs go to the build directory, and also to
// $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdOverlay.h"
#include "ads/AdsManager.h"
#include "ads/DesktopAdUnitSdk.h"
#include "ads/DesktopAds.h"
#include "ads/DesktopPlacementSdk.h"
#include "ads/PrivacyPolicyPanel.h"
#include "ads/VideoRewardedAds.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "shell/ShellScenes.h"
#include "support/Offscreen.h"

namespace {

// Every test here loads the same scene, plays the clock to the moment worth a picture, asserts
// that the moment was reached and only then saves the PNG.
class AdsRenderTest : public testing_support::OffscreenTest {
protected:
    AdsRenderTest() : OffscreenTest("vortana-render-") {
        runtime->drawEveryFrame = false;
        Vortanas::RegisterShellScenes(*runtime);
        // The builder runs inside LoadSceneNow below, so `rewarded` is null until that call; the
        // ads manager is added before the component that shows rewarded videos.
        runtime->RegisterScene("AdsRenderScene", [this](engine::Scene& scene) {
            Vortanas::BuildStartUpScene(scene);
            MyUtilities::AddDesktopAdsManager(scene);
            rewarded = &scene.CreateObject("Screen").AddComponent<MyUtilities::VideoRewardedAds>();
        });
        runtime->LoadSceneNow("AdsRenderScene");
    }
    // Dereferences the manager instance unchecked, so it may be called only once the scene is
    // loaded.
    engine::GameObject& managerObject() {
        return MyUtilities::AdsManager::Instance()->gameObject();
    }

    MyUtilities::VideoRewardedAds* rewarded = nullptr;
};

TEST_F(AdsRenderTest, ConsentPanel) {
    // 540, 960 is the middle of a 1080 by 1920 canvas.
    runtime->Instantiate(MyUtilities::BuildPrivacyPolicyPanel, "PrivacyPanel",
                         runtime->Find("Canvas"), {540, 960, 0});
    RunFor(0.1);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_TRUE(Save("ads_consent_panel.png"));
}

TEST_F(AdsRenderTest, RewardedVideoOverlayCountingDown) {
    // With this network empty, the rewarded video can come only from the ad-unit network.
    managerObject().GetComponent<MyUtilities::DesktopPlacementSdk>()->HasInventory = false;
    MyUtilities::AdsManager::Instance()->SetUserConsent(MyUtilities::UserConsent::No);
    RunFor(2);
    rewarded->ShowRewardedVideo();
    // The overlay has to be caught before the video ends, hence a wait of only a little over two
    // seconds.
    RunFor(2.1);
    ASSERT_NE(runtime->Find("AdsManager/AdOverlay"), nullptr);
    EXPECT_TRUE(Save("ads_rewarded_overlay.png"));
}

TEST_F(AdsRenderTest, PlacementInterstitialFinished) {
    RunFor(2);
    auto* placement = managerObject().GetComponent<MyUtilities::DesktopPlacementSdk>();
    ASSERT_TRUE(placement->IsReady("video"));
    placement->Show("video");
    // Long enough for the interstitial to run out; the overlay stays up afterwards until it is
    // closed, so it can still be pictured.
    RunFor(3.2);
    ASSERT_NE(runtime->Find("AdsManager/AdOverlay"), nullptr);
    EXPECT_TRUE(Save("ads_interstitial_overlay.png"));
}

}  // namespace
