// Offscreen pictures of the keyboard over a dark screen: a consonant choice with
// used letters greyed out, and solving with the backspace key. The PNGs go to the
// build directory, and also to $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/Keyboard.h"
#include "core/SoundManager.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/render/Backends.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using Vortanas::Keyboard;
using Vortanas::KeyboardType;

class KeyboardRenderTest : public ::testing::Test {
protected:
    KeyboardRenderTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("vortana-keyboard-render-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::RuntimeConfig config;
        config.dataDir = dataDir;
        config.assetsDir = testing_support::AssetsDir();
        engine::RenderSettings settings;
        settings.assetsDir = config.assetsDir;
        runtime =
            std::make_unique<engine::Runtime>(config, engine::MakeOffscreenRenderer(settings));
        sound = std::make_unique<Vortanas::SoundManager>(runtime->preferences());
        runtime->RegisterScene("KeyboardRender", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            engine::GameObject& back = canvas.CreateChild("Background");
            back.transform.size = {1080, 1920};
            back.transform.pivot = {0, 0};
            back.AddComponent<engine::Image>().color = engine::Color::Rgb(12, 14, 40);
            keyboard = &Vortanas::BuildKeyboard(canvas, sound.get());
        });
        runtime->LoadSceneNow("KeyboardRender");
    }
    ~KeyboardRenderTest() override {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            runtime->Frame(1.0f / 60);
    }
    bool Save(const std::string& name) {
        bool ok =
            runtime->renderer().SaveScreenshot(std::filesystem::path(VORTANA_BINARY_DIR) / name);
        if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir)
            ok = runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / name) && ok;
        return ok;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<Vortanas::SoundManager> sound;
    Keyboard* keyboard = nullptr;
};

TEST_F(KeyboardRenderTest, ConsonantChoice) {
    keyboard->used = {"Κ", "Ν", "Ε"};
    keyboard->Show(KeyboardType::Consonants);
    RunFor(0.6);
    ASSERT_TRUE(runtime->renderer().Draws());
    EXPECT_TRUE(Save("keyboard.png"));
}

TEST_F(KeyboardRenderTest, Solving) {
    keyboard->used = {"Κ", "Ν", "Ε"};
    keyboard->Show(KeyboardType::Default);
    RunFor(0.6);
    EXPECT_TRUE(Save("keyboard_solving.png"));
}

}  // namespace
