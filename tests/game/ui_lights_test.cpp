// The menu's chasing lights: the lit pattern moves on by one bulb per step and
// the bulbs do not change between steps (a still picture in between); with less
// motion the pattern holds.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"
#include "ui/Accessibility.h"
#include "ui/ChasingLights.h"

namespace {

using Vortanas::ChasingLights;

/// A ring of six white bulbs, loaded and stepped once.
ChasingLights& LoadRing(testing_support::Harness& harness) {
    // The scene builder fills this in through a by-reference capture, so the scene has to be built
    // before this function returns; the load below does that.
    ChasingLights* lights = nullptr;
    harness.runtime().RegisterScene("Lights", [&lights](engine::Scene& scene) {
        engine::GameObject& ring = scene.CreateObject("Ring");
        lights = &ring.AddComponent<ChasingLights>();
        for (int i = 0; i < 6; ++i) {
            auto& bulb = ring.CreateChild("Bulb").AddComponent<engine::Image>();
            // Bulbs and Colors grow together, one entry each per bulb, so the same index serves
            // both.
            lights->Bulbs.push_back(&bulb);
            lights->Colors.push_back(engine::Color::White());
        }
    });
    EXPECT_TRUE(harness.runtime().LoadSceneNow("Lights"));
    harness.Step();
    return *lights;
}

// Returns the indices of bulbs at full alpha, in ring order. The rest must sit exactly at the dim
// level, so a half-faded bulb fails the test instead of passing as unlit.
std::vector<int> Lit(const ChasingLights& lights) {
    std::vector<int> on;
    for (std::size_t i = 0; i < lights.Bulbs.size(); ++i) {
        if (lights.Bulbs[i]->color.a == 1)
            on.push_back(static_cast<int>(i));
        else
            EXPECT_FLOAT_EQ(lights.Bulbs[i]->color.a, ChasingLights::DIM_ALPHA);
    }
    return on;
}

TEST(ChasingLightsTest, ThePatternMovesOneBulbPerStepAndHoldsInBetween) {
    testing_support::Harness harness;
    ChasingLights* lights = &LoadRing(harness);
    EXPECT_EQ(Lit(*lights), (std::vector<int>{0, 3}));
    harness.RunFor(ChasingLights::STEP_SECONDS * 0.8);
    EXPECT_EQ(Lit(*lights), (std::vector<int>{0, 3})) << "changed between steps";
    // 0.8 + 0.3 puts the clock at about 1.1 steps, just past the first change; the whole-step runs
    // after it check near 2.1 and 3.1, clear of the boundaries.
    harness.RunFor(ChasingLights::STEP_SECONDS * 0.3);
    EXPECT_EQ(Lit(*lights), (std::vector<int>{1, 4}));
    harness.RunFor(ChasingLights::STEP_SECONDS);
    EXPECT_EQ(Lit(*lights), (std::vector<int>{2, 5}));
    harness.RunFor(ChasingLights::STEP_SECONDS);
    // Every third bulb is lit, so the third move brings back the starting picture.
    EXPECT_EQ(Lit(*lights), (std::vector<int>{0, 3}));
}

TEST(ChasingLightsTest, WithLessMotionThePatternHoldsStill) {
    testing_support::Harness harness;
    // Set before the ring loads, so that its first step already runs with less motion.
    Vortanas::Accessibility::SetLessMotion(harness.runtime().preferences(), true);
    const ChasingLights& lights = LoadRing(harness);
    // Five is not a multiple of three: a moving pattern would show {2, 5} here, not {0, 3}.
    harness.RunFor(ChasingLights::STEP_SECONDS * 5);
    EXPECT_EQ(Lit(lights), (std::vector<int>{0, 3}));
    EXPECT_EQ(lights.Step(), 0);
}

}  // namespace
