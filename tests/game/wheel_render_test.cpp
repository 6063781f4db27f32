// Offscreen picture of the main wheel at rest, laid out for a fifth round without
// the wildcard (every kind of special sector shows). The PNG goes to the build
// directory, and also to $VORTANA_SCREENSHOT_DIR when it is set (docs/wheel.png
// is made that way).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Offscreen.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1280;

class WheelRenderTest : public testing_support::OffscreenTest {
protected:
    WheelRenderTest() : OffscreenTest("vortana-render-wheel-", kWidth, kHeight) {
        sound = std::make_unique<Vortanas::SoundManager>(runtime->preferences());
        runtime->background = engine::Color::Rgb(14, 26, 120);
        runtime->RegisterScene("WheelPicture", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {kWidth, kHeight};
            canvas.transform.pivot = {0, 0};
            wheel = &Vortanas::WheelBuilder::BuildWheel(canvas, sound.get(), {kWidth / 2, 560, 0});
        });
    }

    std::unique_ptr<Vortanas::SoundManager> sound;
    Vortanas::VortanaScript* wheel = nullptr;
};

TEST_F(WheelRenderTest, WheelAtRest) {
    ASSERT_TRUE(runtime->LoadSceneNow("WheelPicture"));
    ASSERT_NE(wheel, nullptr);
    engine::Random::Seed(2024);
    wheel->InitWheelWith(4, 0, Vortanas::BoosterStatus::Disabled);
    for (int i = 0; i < 3; ++i)
        runtime->Frame(1.0f / 60);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_EQ(wheel->Display->GetComponent<engine::Text>()->text, "Μπαλαντέρ");
    EXPECT_TRUE(Save("wheel.png"));
}

}  // namespace
