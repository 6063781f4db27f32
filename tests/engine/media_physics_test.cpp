// The pinned wheel body: one push, drag, the one-step force, the speed limit and
// the transform following the body.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

namespace {

using engine::Rigidbody2D;
using engine::Vector2;

// With steps of 0.02 s, 50 to a second, every speed and angle expected below can be worked out by
// hand.
constexpr float kH = engine::Clock::kFixedDeltaTime;
constexpr float kRadToDeg = 1 / engine::kDegToRad;
constexpr Vector2 kCentre{540, 700};
constexpr float kRadius = 450;
constexpr float kInertia = 400;

/// Angular velocity seen before each fixed step (that is, after the previous one).
class VelocityRecorder : public engine::Component {
public:
    Rigidbody2D* body = nullptr;
    std::vector<float> velocities;

protected:
    void FixedUpdate() override { velocities.push_back(body->angularVelocity()); }
};

class MediaPhysics : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs again each time the scene is loaded and points `body` and `recorder` at
        // the new wheel, so a test may go on using them after a reload.
        runtime().RegisterScene("Wheel", [this](engine::Scene& scene) {
            engine::GameObject& stand = scene.CreateObject("Stand");
            engine::GameObject& wheel = stand.CreateChild("Wheel");
            wheel.transform.localPosition = {kCentre.x, kCentre.y, 0};
            body = &wheel.AddComponent<Rigidbody2D>();
            body->inertia = kInertia;
            recorder = &wheel.AddComponent<VelocityRecorder>();
            recorder->body = body;
        });
        ASSERT_TRUE(runtime().LoadSceneNow("Wheel"));
        harness.Step();  // Start hooks: from now on FixedUpdate runs
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    // Reached through `body`, so it is valid only while the wheel exists.
    engine::GameObject& wheel() { return body->gameObject(); }

    // Counts fixed steps rather than frames, because a frame can pass without running a step and a
    // fixed number of frames could then fall short.
    void StepFixed(int steps = 1) {
        const auto target = runtime().clock().fixedStepCount + static_cast<std::uint64_t>(steps);
        while (runtime().clock().fixedStepCount < target)
            harness.Step();
    }

    /// Degrees per second a push of `force` at `point` adds in one step.
    static float Gain(Vector2 force, Vector2 point, Vector2 centre = kCentre) {
        // The cross product of lever arm and force is the torque; times the step over the inertia
        // it is a change of speed in radians. A force {0, 500} on the right rim gives 450 · 500 ·
        // 0.02 / 400 = 11.25 rad/s, about 644.6 degrees per second.
        const Vector2 r = point - centre;
        return (r.x * force.y - r.y * force.x) * kH / kInertia * kRadToDeg;
    }

    testing_support::Harness harness;
    Rigidbody2D* body = nullptr;
    VelocityRecorder* recorder = nullptr;
};

TEST_F(MediaPhysics, OnePushSpinsTheWheelAndDragBringsItToAStop) {
    constexpr float kDrag = 2;
    const Vector2 force{0, 900};
    const Vector2 rim = kCentre + Vector2{kRadius, 0};
    body->SetAngularDrag(kDrag);
    body->AddForceAtPosition(force, rim);
    // Readings left from SetUp would shift the series; after this the first entry is the one taken
    // just before the pushing step.
    recorder->velocities.clear();
    harness.RunFor(12);

    std::vector<float> v = recorder->velocities;
    ASSERT_GT(v.size(), 500u);
    EXPECT_EQ(v.front(), 0);  // seen before the pushing step
    v.erase(v.begin());
    const float q = 1 / (1 + kH * kDrag);  // Box2D's damping, applied in the pushing step too
    // The push alone gives 20.25 rad/s, or 1160.2 degrees per second; divided by 1.04 for the drag
    // of the same step, 1115.6 remain.
    const float first = Gain(force, rim) * q;
    EXPECT_NEAR(v[0], first, first * 1e-4f);
    for (std::size_t i = 1; i < v.size(); ++i) {
        ASSERT_LE(v[i], v[i - 1]) << "step " << i;
        ASSERT_GE(v[i], 0) << "step " << i;
        // The ratio is checked only above 1 degree per second, so a wheel that has come to exactly
        // zero is never a divisor.
        if (v[i - 1] > 1) {
            ASSERT_NEAR(v[i] / v[i - 1], q, 1e-5f) << "step " << i;
        }
    }
    EXPECT_LT(v.back(), 1e-3f);
    EXPECT_LT(body->angularVelocity(), 0.5f);

    // Each step turns by v·h with the damped v: a geometric series.
    const float expected = first * kH / (1 - q);
    // h / (1 - q) is 0.52, so the wheel turns about 580 degrees in all. Being more than a full
    // turn, it would show up a rotation wrapped at 360.
    EXPECT_GT(expected, 360);
    EXPECT_NEAR(body->rotation(), expected, expected * 1e-3f);
    EXPECT_EQ(wheel().transform.localRotation, body->rotation());
}

struct PushCase {
    const char* name;
    Vector2 force;
    Vector2 offset;  ///< point of application from the centre
};

TEST_F(MediaPhysics, AForceActsForTheNextFixedStepOnly) {
    // Only the part of the force across the arm counts: {300, 400} on the right rim acts like {0,
    // 400}, 9 rad/s. The force through the pin has no torque and an expected gain of 0, which is
    // why the tolerance below needs an absolute part.
    const PushCase cases[] = {
        {"tangent, right rim, upwards", {0, 500}, {kRadius, 0}},
        {"tangent, top rim, to the right", {500, 0}, {0, kRadius}},
        {"with a radial part", {300, 400}, {kRadius, 0}},
        {"inside the rim", {0, -250}, {200, 0}},
        {"far off the wheel", {250, 0}, {-540, -697}},
        {"through the pin", {700, 0}, {kRadius, 0}},
    };
    body->SetAngularDrag(0);
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one body, and without drag the speed of the previous case would stay.
        body->SetAngularVelocity(0);
        body->AddForceAtPosition(c.force, kCentre + c.offset);
        StepFixed();
        const float gain = Gain(c.force, kCentre + c.offset);
        EXPECT_NEAR(body->angularVelocity(), gain, std::abs(gain) * 1e-4f + 1e-4f);
        // Five more steps without a new push must leave the speed as it was; a force that went on
        // acting would make it six times as large.
        StepFixed(5);
        EXPECT_NEAR(body->angularVelocity(), gain, std::abs(gain) * 1e-4f + 1e-4f);
    }
}

TEST_F(MediaPhysics, AForceWaitsForTheNextFixedStep) {
    body->SetAngularDrag(0);
    StepFixed();
    // Frames without a fixed step leave the force pending rather than dropping it.
    body->AddForceAtPosition({0, 500}, kCentre + Vector2{kRadius, 0});
    // A frame of zero length adds no time, so no fixed step can fall due in it.
    runtime().Frame(0);
    runtime().Frame(0);
    EXPECT_EQ(body->angularVelocity(), 0);
    StepFixed();
    EXPECT_NEAR(body->angularVelocity(), Gain({0, 500}, kCentre + Vector2{kRadius, 0}), 1e-2f);
}

TEST_F(MediaPhysics, WithoutDragTheWheelKeepsItsSpeedAndTheRotationIsNotWrapped) {
    body->SetAngularDrag(0);
    body->SetAngularVelocity(-360);
    StepFixed(250);  // 5 s
    EXPECT_FLOAT_EQ(body->angularVelocity(), -360);
    // 250 steps of -7.2 degrees are five whole turns backwards; the tolerance allows for rounding
    // summed over the steps.
    EXPECT_NEAR(body->rotation(), -1800, 0.05f);
    EXPECT_EQ(wheel().transform.localRotation, body->rotation());
}

TEST_F(MediaPhysics, SpeedIsLimitedToAQuarterTurnPerStep) {
    EXPECT_FLOAT_EQ(Rigidbody2D::kMaxAngularSpeed, 4500);
    body->SetAngularDrag(0);
    // Unlimited, this speed would turn the wheel 200 degrees in one step; at 4500 it turns 4500 ·
    // 0.02 = 90.
    body->SetAngularVelocity(10000);
    StepFixed();
    EXPECT_NEAR(body->angularVelocity(), Rigidbody2D::kMaxAngularSpeed, 0.1f);
    EXPECT_NEAR(body->rotation(), 90, 1e-3f);
}

TEST_F(MediaPhysics, AWheelMovedByItsParentTurnsAboutItsNewCentre) {
    body->SetAngularDrag(0);
    // The body takes a step at its old centre first, so the move below has to reach a body already
    // in the simulation.
    StepFixed();
    engine::GameObject& stand = *wheel().parent();
    stand.transform.localPosition = {-300, 120, 0};
    const Vector2 centre = kCentre + Vector2{-300, 120};
    const Vector2 force{0, 500};
    const Vector2 rim = centre + Vector2{kRadius, 0};
    body->AddForceAtPosition(force, rim);
    StepFixed();
    // Measured from the old centre the arm would be {150, 120} and the gain only a third of this
    // one.
    EXPECT_NEAR(body->angularVelocity(), Gain(force, rim, centre), 1e-2f);
    // The pin holds the new centre: a second push gives the same gain again.
    body->AddForceAtPosition(force, rim);
    StepFixed(3);
    EXPECT_NEAR(body->angularVelocity(), 2 * Gain(force, rim, centre), 2e-2f);
}

TEST_F(MediaPhysics, TheTransformLeadsBetweenSteps) {
    body->SetAngularDrag(0);
    body->SetAngularVelocity(50);
    StepFixed();
    // The written angle replaces the body's own, and the step then adds 50 · 0.02 = 1 degree to
    // it: 401, with the speed untouched.
    wheel().transform.localRotation = 400;
    StepFixed();
    EXPECT_NEAR(body->rotation(), 401, 1e-3f);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 50);

    // SetRotation reaches the transform at once, without a step in between.
    body->SetRotation(-30);
    EXPECT_NEAR(wheel().transform.localRotation, -30, 1e-4f);
}

TEST_F(MediaPhysics, SleepStopsTheWheelAndDropsAPendingForce) {
    body->SetAngularVelocity(720);
    StepFixed();
    const float before = body->rotation();
    body->AddForceAtPosition({0, 500}, kCentre + Vector2{kRadius, 0});
    // The order matters: the push is already pending when the body is put to sleep, so it must not
    // act in the steps that follow.
    body->Sleep();
    EXPECT_EQ(body->angularVelocity(), 0);
    StepFixed(3);
    EXPECT_EQ(body->angularVelocity(), 0);
    EXPECT_EQ(body->rotation(), before);
    // A later push wakes it.
    body->AddForceAtPosition({0, 500}, kCentre + Vector2{kRadius, 0});
    StepFixed();
    EXPECT_GT(body->angularVelocity(), 0);
}

TEST_F(MediaPhysics, MassAndInertiaChangedAfterAwakeApplyAtOnce) {
    body->SetAngularDrag(0);
    // SetUp has already run a frame with the old values. Twice the inertia halves the gain to
    // about 322.3 degrees per second, while the mass has no part in the spin about the pin.
    body->inertia = 2 * kInertia;
    body->mass = 50;
    body->AddForceAtPosition({0, 500}, kCentre + Vector2{kRadius, 0});
    StepFixed();
    EXPECT_NEAR(body->angularVelocity(), Gain({0, 500}, kCentre + Vector2{kRadius, 0}) / 2, 1e-2f);
}

TEST_F(MediaPhysics, AnInactiveWheelDoesNotTurnAndResumesWhenActive) {
    body->SetAngularDrag(0);
    body->SetAngularVelocity(100);
    StepFixed();
    const float at = body->rotation();
    // Ten steps pass without any turning, yet the speed is kept: the first step after reactivation
    // adds 100 · 0.02 = 2 degrees.
    wheel().SetActive(false);
    StepFixed(10);
    EXPECT_EQ(body->rotation(), at);
    wheel().SetActive(true);
    StepFixed(1);
    EXPECT_NEAR(body->rotation(), at + 100 * kH, 1e-3f);
}

TEST_F(MediaPhysics, DestroyedWheelsAndReloadedScenesLeaveTheWorldSound) {
    body->SetAngularVelocity(300);
    // From here until the scene is loaded again `body` points to a destroyed component and must
    // not be used.
    runtime().Destroy(wheel());
    StepFixed(3);
    ASSERT_TRUE(runtime().LoadSceneNow("Wheel"));
    body->SetAngularVelocity(300);
    StepFixed(3);
    EXPECT_GT(body->rotation(), 0);
    ASSERT_TRUE(runtime().LoadSceneNow("Wheel"));  // the old wheel goes with its scene
    StepFixed(3);
}

}  // namespace

namespace {

TEST_F(MediaPhysics, AnInterpolatedWheelTurnsInEveryFrameOneStepBehindItsBody) {
    // 60 frames a second over 50 steps a second: every sixth frame runs no step.
    body->interpolate = true;
    body->SetAngularDrag(0);
    body->SetAngularVelocity(600);
    StepFixed();
    float shown = wheel().transform.localRotation;
    // The 30 frames last half a second and hold 25 steps, so frames without a step are among them
    // and must still turn the wheel by 10 degrees.
    for (int frame = 0; frame < 30; ++frame) {
        harness.Step();
        const float now = wheel().transform.localRotation;
        EXPECT_NEAR(now - shown, 600.0f / 60, 1e-2f) << "frame " << frame;
        EXPECT_GE(body->rotation() - now, -1e-3f);
        // The body moves 12 degrees a step, so the shown angle may trail it by anything from
        // nothing to those 12.
        EXPECT_LE(body->rotation() - now, 600 * kH + 1e-3f);
        shown = now;
    }
    body->SetAngularVelocity(0);
    // The shown angle trails by up to a step, so the body needs steps at rest before the two can
    // agree.
    StepFixed(2);
    harness.Step();
    EXPECT_FLOAT_EQ(wheel().transform.localRotation, body->rotation()) << "at rest: no lag";

    // A rotation written between steps stands, and the body takes it over.
    wheel().transform.localRotation = 90;
    harness.Step();
    EXPECT_FLOAT_EQ(wheel().transform.localRotation, 90);
    StepFixed();
    EXPECT_NEAR(body->rotation(), 90, 1e-3f);
    EXPECT_NEAR(wheel().transform.localRotation, 90, 1e-3f);
}

}  // namespace
