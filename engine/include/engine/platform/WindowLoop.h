#pragma once
// The frame loop of a window. Each Step polls the window's events, advances the
// runtime by the real time elapsed (at most 0.1 s, so a pause does not
// fast-forward the game) and lets it draw; a frame whose picture did not change
// is not drawn, and the step then sleeps out the rest of the frame period
// instead of spinning. While the window is minimised or hidden nothing is
// advanced or drawn: the step waits for events, and the game resumes where it
// stopped. The runtime and the window must outlive the loop.

#include <chrono>

namespace engine {

class Runtime;
class Window;

class WindowLoop {
public:
    WindowLoop(Runtime& runtime, Window& window);

    /// One pass. False once the window was closed or the game asked to quit.
    bool Step();

    /// Frame period the loop keeps when a frame is not drawn (vsync paces drawn ones).
    std::chrono::microseconds period{16667};
    /// False: Step never sleeps (a host loop paces the frames, as a browser does).
    bool pace = true;

private:
    using Clock = std::chrono::steady_clock;
    Runtime& runtime_;
    Window& window_;
    Clock::time_point last_;
};

}  // namespace engine
