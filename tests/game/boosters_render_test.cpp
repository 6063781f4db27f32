// Offscreen pictures of the boosters screen: as it opens (the wheel in place,
// waiting for its spin) and after the diamond offer and a spin. Every sprite of
// the screen must rasterise. The PNGs go to the build directory, and also to
// $VORTANA_SCREENSHOT_DIR when it is set (docs/boosters.png is made that way).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/VideoRewardedAds.h"
#include "boosters_fixture.h"
#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/render/PixelImage.h"
#include "single/BoostersScene.h"
#include "single/BoostersSceneBuilder.h"
#include "single/SinglePlayerData.h"
#include "support/Offscreen.h"
#include "wheels/BoostersWheel.h"
#include "wheels/BoostersWheelBuilder.h"

namespace {

class BoostersRenderTest : public testing_support::OffscreenTest {
protected:
    BoostersRenderTest() : OffscreenTest("vortana-render-") {
        engine::Random::Seed(2024);
        runtime->drawEveryFrame = false;
        sound = std::make_unique<Vortanas::SoundManager>(runtime->preferences());
        data = std::make_unique<Vortanas::SinglePlayerData>(runtime->preferences(),
                                                            runtime->dataDirectory());
        data->Round = 4;
        data->GameScore = 12850;
        data->Spins = 3;
        data->SecondChange = Vortanas::BoosterStatus::Enabled;
        data->Jackpot = Vortanas::BoosterStatus::Ready;
        runtime->RegisterScene("BoosterScene", [this](engine::Scene& scene) {
            Vortanas::BuildBoostersScene(scene, *data, *sound);
        });
    }
    Vortanas::BoostersScene* screen() {
        engine::GameObject* o = runtime->Find("BoostersScene");
        return o ? o->GetComponent<Vortanas::BoostersScene>() : nullptr;
    }

    std::unique_ptr<Vortanas::SoundManager> sound;
    std::unique_ptr<Vortanas::SinglePlayerData> data;
};

TEST_F(BoostersRenderTest, EverySpriteOfTheScreenRasterises) {
    ASSERT_TRUE(runtime->renderer().Draws());
    for (const char* name : Vortanas::BoostersWheelBuilder::ICON_SPRITES)
        EXPECT_NEAR(runtime->renderer().SpriteAspect(name), 1.0f, 0.01f) << name;
    for (const char* name : {"Icon-Diamond", "Icon-Video", "Lamp-Off", "Lamp-Ready", "Lamp-On",
                             "Wheel-Hub", "Wheel-Pointer"})
        EXPECT_GT(runtime->renderer().SpriteAspect(name), 0.0f) << name;
}

TEST_F(BoostersRenderTest, ScreenAsItOpensAndAfterASpin) {
    ASSERT_TRUE(runtime->LoadSceneNow("BoosterScene"));
    RunFor(0.4);
    EXPECT_TRUE(Save("boosters_sliding.png"));
    RunFor(1.0);
    ASSERT_NE(screen(), nullptr);
    // A video is ready; the sector under the pointer shows on the plate.
    MyUtilities::VideoRewardedAds::DidIsReadyRewardedVideo.Raise(
        MyUtilities::AdsNetworks::PlacementNetwork, true);
    screen()->MyWheel->Body()->SetRotation(boosters_test::RotationShowing(1) - 10);
    RunFor(0.1);
    EXPECT_TRUE(Save("boosters.png"));

    const auto picture =
        engine::PixelImage::Load(std::filesystem::path(VORTANA_BINARY_DIR) / "boosters.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);

    screen()->OnActivateAllBoostersButton_Clicked();
    screen()->MyWheel->Body()->SetRotation(boosters_test::RotationShowing(4));
    screen()->MyWheel->Spin(0, 1);
    RunFor(0.3);
    EXPECT_TRUE(Save("boosters_after.png"));
}

}  // namespace
