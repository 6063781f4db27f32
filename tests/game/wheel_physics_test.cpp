// How far and how long the main wheel turns: seeded series of automatic spins
// and of typical swipes (300 to 700 units in 0.15 to 0.5 s), each with its drag
// drawn from [1, 3], run on the harness clock. The figures are printed; the
// wheel should turn about one to four times and stop within about 3 to 9 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "wheel_fixture.h"
#include "wheels/SpinDef.h"

namespace {

using wheel_testing::WheelTest;
constexpr Vortanas::SpinDef kSpin = Vortanas::SpinDef::MainWheel();

struct Spread {
    std::vector<double> turns;
    std::vector<double> seconds;
};

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const auto high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

/// Share of `values` inside [lo, hi].
double Within(const std::vector<double>& values, double lo, double hi) {
    const auto n =
        std::count_if(values.begin(), values.end(), [&](double v) { return v >= lo && v <= hi; });
    return static_cast<double>(n) / static_cast<double>(values.size());
}

void Print(const char* what, const Spread& s) {
    std::printf(
        "[ spread   ] %s (%zu spins): turns min %.2f p10 %.2f median %.2f p90 %.2f max %.2f; "
        "seconds min %.2f p10 %.2f median %.2f p90 %.2f max %.2f; %.0f%% within 1 to 4 turns, "
        "%.0f%% within 3 to 9 s\n",
        what, s.turns.size(), Quantile(s.turns, 0), Quantile(s.turns, 0.1), Quantile(s.turns, 0.5),
        Quantile(s.turns, 0.9), Quantile(s.turns, 1), Quantile(s.seconds, 0),
        Quantile(s.seconds, 0.1), Quantile(s.seconds, 0.5), Quantile(s.seconds, 0.9),
        Quantile(s.seconds, 1), 100 * Within(s.turns, 1, 4), 100 * Within(s.seconds, 3, 9));
}

class WheelPhysicsTest : public WheelTest {
protected:
    /// One spin from rest; false when it did not stop within 20 s.
    bool Measure(float power, float drag, Spread& spread) {
        const float before = Body().rotation();
        const double start = runtime().clock().time;
        const int stops = recorder.Count("default") + recorder.Count("special");
        wheel->Spin(power, drag);
        const bool stopped = harness.RunUntil(
            [&] { return recorder.Count("default") + recorder.Count("special") > stops; }, 20);
        spread.turns.push_back(std::abs(Body().rotation() - before) / 360.0);
        spread.seconds.push_back(runtime().clock().time - start);
        return stopped;
    }
};

TEST_F(WheelPhysicsTest, SpinsTurnOneToFourTimesAndStopInThreeToNineSeconds) {
    wheel->InitWheelWith(1, 0, Vortanas::BoosterStatus::Ready);
    constexpr int kSpins = 80;
    Spread automatic, swipes;
    for (int i = 0; i < kSpins; ++i) {
        const float power = engine::Random::Range(kSpin.autoPower.min, kSpin.autoPower.max);
        const float drag = engine::Random::Range(kSpin.autoDrag.min, kSpin.autoDrag.max);
        ASSERT_TRUE(Measure(power, drag, automatic)) << "power " << power << " drag " << drag;
    }
    for (int i = 0; i < kSpins; ++i) {
        const float length = engine::Random::Range(300.0f, 700.0f);
        const float seconds = engine::Random::Range(0.15f, 0.5f);
        const float drag = engine::Random::Range(kSpin.swipeDrag.min, kSpin.swipeDrag.max);
        ASSERT_TRUE(Measure(kSpin.swipePower * length * seconds, drag, swipes));
    }
    Print("automatic", automatic);
    Print("swipes", swipes);

    for (const Spread* s : {&automatic, &swipes}) {
        const double median = Quantile(s->turns, 0.5);
        EXPECT_GE(median, 1.0);
        EXPECT_LE(median, 4.0);
        EXPECT_GE(Within(s->turns, 0.75, 5), 0.8);
        EXPECT_GE(Within(s->seconds, 2.5, 9.5), 0.95);
    }
}

}  // namespace
