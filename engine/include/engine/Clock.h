#pragma once
// Game time. The runtime advances it once per frame; tests and the automation
// driver step it by hand with a fixed frame time.

#include <cstdint>

namespace engine {

struct Clock {
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Comparisons of due times allow this much rounding of the summed frame times.
    static constexpr double kEpsilon = 1e-6;

    double time = 0;      ///< game seconds at the start of the current frame
    float deltaTime = 0;  ///< seconds since the previous frame
    float fixedDeltaTime = kFixedDeltaTime;
    double fixedTime = 0;  ///< game seconds of the last fixed step
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
};

}  // namespace engine
