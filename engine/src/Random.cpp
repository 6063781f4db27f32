/*
 * Draws random numbers from one generator shared by the process, so calling Seed makes the draws
 * that follow repeatable.
 */
#include "engine/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo)
        return lo;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(lo, hiExclusive - 1);
    return dist(Generator());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo)
        return lo;
    // Draw on a closed grid so that both bounds can come out.
    constexpr std::uint32_t kSteps = 1u << 24;
    // A float holds each integer up to 2^24 exactly; drawing 0 gives lo, and drawing kSteps gives
    // a t of 1.
    std::uniform_int_distribution<std::uint32_t> dist(0, kSteps);
    const float t = static_cast<float>(dist(Generator())) / static_cast<float>(kSteps);
    return lo + (hi - lo) * t;
}

}  // namespace engine
