#pragma once
// The game's one random generator. Seed it once at start-up (`--seed`) to make a
// run reproducible; tests seed it in their fixture.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    /// Uniform integer in [lo, hiExclusive). Returns lo when the range is empty.
    static int Range(int lo, int hiExclusive);
    /// Uniform real in [lo, hi], both bounds included.
    static float Range(float lo, float hi);
    /// Uniform real in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
    static void Seed(std::uint64_t seed);
    /// The generator itself, for algorithms that need a URBG (shuffles).
    static std::mt19937_64& Generator();
};

}  // namespace engine
