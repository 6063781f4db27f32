// Touches from SDL events through the window backend, under the dummy video driver.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// Drives a button click from raw finger events to the listener. Finger puts events in SDL's queue,
// Frame drains the queue into the runtime's input and then runs one frame, and MakeButton's
// listener counts the clicks. Events queued between two calls of Frame therefore arrive in the
// same frame, which is what the test relies on.
class ReviewTouchTest : public ::testing::Test {
protected:
    // The last argument 0 keeps a video driver already chosen in the environment.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::WindowSettings settings;
        settings.vsync = false;
        window = engine::Window::Open(settings);
        if (!window)
            GTEST_SKIP() << "no video driver";
        // Drops what opening the window has queued, so that the first Frame sees just the test's
        // own fingers.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine::RuntimeConfig config;
        config.dataDir = std::filesystem::temp_directory_path() / "vortana-review-touch-test";
        runtime = std::make_unique<engine::Runtime>(config);
    }
    // Runs after a skipped SetUp too, when there is no runtime yet.
    void TearDown() override {
        if (runtime)
            std::filesystem::remove_all(runtime->dataDirectory().Root());
    }

    /// Queues a finger event at a point normalised to the window (y down).
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void Frame() {
        window->PollEvents(runtime->input());
        runtime->Frame(1.0f / 60);
    }
    // The listener holds `clicks` by reference, so the counter must live as long as clicks can
    // come.
    engine::Button& MakeButton(const char* name, engine::Vector2 center, int& clicks) {
        engine::GameObject& o = runtime->CreateObject(name);
        o.transform.localPosition = {center.x, center.y, 0};
        o.transform.size = {300, 300};
        auto& image = o.AddComponent<engine::Image>();
        auto& button = o.AddComponent<engine::Button>();
        button.targetGraphic = &image;
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Members are destroyed in reverse order, so the runtime goes before the window.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(ReviewTouchTest, AFingerLandingInTheFrameAnotherLiftsKeepsBothTouches) {
    // Two thumbs typing: the first lifts from X and the second lands on Y in one frame.
    int x = 0, y = 0;
    // The canvas is 1080 × 1920 with y up: 0.25 × 1080 = 270 and (1 - 0.75) × 1920 = 480.
    engine::Button& keyX = MakeButton("X", {270, 480}, x);  // window point (0.25, 0.75)
    MakeButton("Y", {810, 1440}, y);                        // window point (0.75, 0.25)
    Finger(SDL_FINGERDOWN, 11, 0.25f, 0.75f);
    Frame();
    EXPECT_TRUE(keyX.pressed());
    Finger(SDL_FINGERUP, 11, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 22, 0.75f, 0.25f);
    Frame();
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(keyX.pressed());
    Finger(SDL_FINGERUP, 22, 0.75f, 0.25f);
    Frame();
    // This click needs the press that came in the same frame as the other finger's lift; had it
    // been lost, the release would have nothing to complete.
    EXPECT_EQ(y, 1);
}

}  // namespace
