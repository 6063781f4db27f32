#include "engine/platform/WindowLoop.h"

#include <algorithm>
#include <thread>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/platform/Window.h"

namespace engine {

WindowLoop::WindowLoop(Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), last_(Clock::now()) {}

bool WindowLoop::Step() {
    if (runtime_.quitRequested())
        return false;
    InputState& input = runtime_.input();
    const bool open = window_.PollEvents(input);
    // The platform may end a background application without a word: the game
    // keeps what it must now, as it does before the window closes.
    if (input.enteringBackground || !open)
        runtime_.ApplicationPause(true);
    else if (input.enteringForeground)
        runtime_.ApplicationPause(false);
    input.enteringBackground = false;
    input.enteringForeground = false;
    if (!open)
        return false;
    if (!window_.visible()) {
        // Events of a hidden window are dropped, as a frame would have done.
        runtime_.input().EndFrame();
        if (pace)
            window_.WaitForEvent(250);
        last_ = Clock::now();
        return true;
    }
    if (runtime_.input().KeyDown(Key::F11))
        window_.SetFullscreen(!window_.fullscreen());
    const Clock::time_point start = Clock::now();
    const float dt = std::min(0.1f, std::chrono::duration<float>(start - last_).count());
    last_ = start;
    runtime_.Frame(dt);
    // A frame not drawn, or drawn where vsync does not wait, sleeps out its period.
    if (pace)
        std::this_thread::sleep_until(start + period);
    return !runtime_.quitRequested();
}

}  // namespace engine
