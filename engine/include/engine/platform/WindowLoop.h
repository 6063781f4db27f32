#pragma once
// The frame loop of a window. Each Step polls the window's events, advances the
// runtime by the real time elapsed (at most 0.1 s, so a pause does not
// fast-forward the game) and lets it draw; a frame whose picture did not change
// is not drawn, and every step sleeps out the rest of its frame period instead
// of spinning (vsync alone does not pace frames that are not presented, nor
// every driver). While the window is minimised or hidden nothing is
// advanced or drawn: the step waits for events, and the game resumes where it
// stopped. Going to the background and closing the window pause the application
// (Runtime::ApplicationPause) before anything else; coming back resumes it. The
// runtime and the window must outlive the loop.

#include <chrono>

namespace engine {

class Runtime;
class Window;

class WindowLoop {
public:
    WindowLoop(Runtime& runtime, Window& window);

    /// One pass. False once the window was closed or the game asked to quit.
    bool Step();

    /// Shortest time of one step.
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
