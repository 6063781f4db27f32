// Offscreen pictures of the keyboard over a dark screen: a consonant choice with
// used letters greyed out, and solving with the backspace key. The PNGs go to the
// build directory, and also to $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/Keyboard.h"
#include "core/SoundManager.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "support/Offscreen.h"

namespace {

using Vortanas::Keyboard;
using Vortanas::KeyboardType;

class KeyboardRenderTest : public testing_support::OffscreenTest {
protected:
    KeyboardRenderTest() : OffscreenTest("vortana-keyboard-render-") {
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
