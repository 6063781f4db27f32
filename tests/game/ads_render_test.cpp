// Offscreen pictures of the consent panel and of the simulated ads over the
// start-up screen. The PNGs go to the build directory, and also to
// $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <cstdlib>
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
#include "engine/render/Backends.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"

namespace {

class AdsRenderTest : public ::testing::Test {
protected:
    AdsRenderTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("vortana-render-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::RuntimeConfig config;
        config.dataDir = dataDir;
        config.assetsDir = testing_support::AssetsDir();
        engine::RenderSettings settings;
        settings.assetsDir = config.assetsDir;
        runtime =
            std::make_unique<engine::Runtime>(config, engine::MakeOffscreenRenderer(settings));
        runtime->drawEveryFrame = false;
        Vortanas::RegisterShellScenes(*runtime);
        runtime->RegisterScene("AdsRenderScene", [this](engine::Scene& scene) {
            Vortanas::BuildStartUpScene(scene);
            MyUtilities::AddDesktopAdsManager(scene);
            rewarded = &scene.CreateObject("Screen").AddComponent<MyUtilities::VideoRewardedAds>();
        });
        runtime->LoadSceneNow("AdsRenderScene");
    }
    ~AdsRenderTest() override {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            runtime->Frame(1.0f / 60);
    }
    engine::GameObject& managerObject() {
        return MyUtilities::AdsManager::Instance()->gameObject();
    }
    /// Draws the current state and saves it under `name`; true when every copy was written.
    bool Save(const std::string& name) {
        runtime->DrawNow();
        bool ok =
            runtime->renderer().SaveScreenshot(std::filesystem::path(VORTANA_BINARY_DIR) / name);
        if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir)
            ok = runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / name) && ok;
        return ok &&
               std::filesystem::file_size(std::filesystem::path(VORTANA_BINARY_DIR) / name) > 0;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;
    MyUtilities::VideoRewardedAds* rewarded = nullptr;
};

TEST_F(AdsRenderTest, ConsentPanel) {
    runtime->Instantiate(MyUtilities::BuildPrivacyPolicyPanel, "PrivacyPanel",
                         runtime->Find("Canvas"), {540, 960, 0});
    RunFor(0.1);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_TRUE(Save("ads_consent_panel.png"));
}

TEST_F(AdsRenderTest, RewardedVideoOverlayCountingDown) {
    managerObject().GetComponent<MyUtilities::DesktopPlacementSdk>()->HasInventory = false;
    MyUtilities::AdsManager::Instance()->SetUserConsent(MyUtilities::UserConsent::No);
    RunFor(2);
    rewarded->ShowRewardedVideo();
    RunFor(2.1);
    ASSERT_NE(runtime->Find("AdsManager/AdOverlay"), nullptr);
    EXPECT_TRUE(Save("ads_rewarded_overlay.png"));
}

TEST_F(AdsRenderTest, PlacementInterstitialFinished) {
    RunFor(2);
    auto* placement = managerObject().GetComponent<MyUtilities::DesktopPlacementSdk>();
    ASSERT_TRUE(placement->IsReady("video"));
    placement->Show("video");
    RunFor(3.2);
    ASSERT_NE(runtime->Find("AdsManager/AdOverlay"), nullptr);
    EXPECT_TRUE(Save("ads_interstitial_overlay.png"));
}

}  // namespace
