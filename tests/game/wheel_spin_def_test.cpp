// The spin definitions of the three wheels, and a bare wheel on WheelSpin that
// spins and stops by whichever definition it is given: the push and drag of a
// swipe, the threshold and tap mode, the rotating notification, automatic spins,
// the stop watch, stop sounds, the display and the tick, and the move.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "wheels/InputManager.h"
#include "wheels/SpinDef.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/WheelBuilder.h"
#include "wheels/WheelSounds.h"
#include "wheels/WheelSpin.h"

namespace {

using Vortanas::SpinDef;
using Vortanas::SpinRange;

constexpr SpinDef kMain = SpinDef::MainWheel();
constexpr SpinDef kBooster = SpinDef::BoosterWheel();
constexpr SpinDef kFinal = SpinDef::FinalWheel();

// ---------------------------------------------------------- the definitions

struct DefCase {
    const char* name;
    SpinDef def;
    float swipePower;
    SpinRange swipeDrag;
    SpinRange autoPower;
    SpinRange autoDrag;
    int sectors;
    const char* rotating;  ///< the rotating notification, or null
    bool stopSounds;
};

const DefCase kWheels[] = {
    {"main",
     kMain,
     2,
     {1, 3},
     {250, 750},
     {1, 3},
     24,
     "VortanaScript.OnWheelIsRotatingNotificaton",
     true},
    {"booster", kBooster, 20, {0.75f, 1}, {250, 750}, {1, 3}, 8, nullptr, true},
    {"final",
     kFinal,
     10,
     {0.75f, 1},
     {250, 1000},
     {0.75f, 1},
     24,
     "FinalWheelScript.OnWheelIsRotatingNotificaton",
     false},
};

TEST(SpinDefTest, EachWheelsValues) {
    for (const DefCase& c : kWheels) {
        SCOPED_TRACE(c.name);
        const SpinDef& d = c.def;
        EXPECT_EQ(d.swipePower, c.swipePower);
        EXPECT_EQ(d.swipeDrag.min, c.swipeDrag.min);
        EXPECT_EQ(d.swipeDrag.max, c.swipeDrag.max);
        EXPECT_EQ(d.autoPower.min, c.autoPower.min);
        EXPECT_EQ(d.autoPower.max, c.autoPower.max);
        EXPECT_EQ(d.autoDrag.min, c.autoDrag.min);
        EXPECT_EQ(d.autoDrag.max, c.autoDrag.max);
        EXPECT_EQ(d.sectors, c.sectors);
        if (c.rotating == nullptr) {
            EXPECT_EQ(d.rotatingNotification, nullptr);
        } else {
            ASSERT_NE(d.rotatingNotification, nullptr);
            EXPECT_STREQ(d.rotatingNotification, c.rotating);
        }
        EXPECT_EQ(d.stopSounds, c.stopSounds);
        // Shared by all three.
        EXPECT_EQ(d.autospinDelay, 2);
        EXPECT_EQ(d.stopSpeed, 0.5f);
        EXPECT_EQ(d.stopWatchDelay, 0.1f);
        EXPECT_EQ(d.swipeThreshold, 200);
        EXPECT_EQ(d.moveTime, 1);
        EXPECT_EQ(d.pushOffset.x, 0);
        EXPECT_EQ(d.pushOffset.y, 3);
        EXPECT_TRUE(d.tickPerSector);
    }
}

// ------------------------------------------------------- a bare wheel on it

/// A wheel with no layout of its own: it shows the sector's number (1 based, as
/// the final wheel does) and records its stops and stop sounds.
class BareWheel : public Vortanas::WheelSpin {
public:
    explicit BareWheel(const SpinDef& def) : WheelSpin(def) {}

    engine::GameObject* body = nullptr;
    std::vector<int> stops;
    int stopSounds = 0;

    std::string_view SectorText(int index) override { return NumberText(index + 1); }

protected:
    engine::GameObject* TurningBody() const override { return body; }
    void PlayStopSound(int) override { ++stopSounds; }
    void ReportStop(int index) override { stops.push_back(index); }
};

/// Counts the posts of the wheels' rotating notifications, for any sender.
class RotatingRecorder {
public:
    RotatingRecorder() {
        for (const char* name : kNames)
            Hub().AddObserver(Handler(), name);
    }
    ~RotatingRecorder() {
        for (const char* name : kNames)
            Hub().RemoveObserver(Handler(), name);
    }
    RotatingRecorder(const RotatingRecorder&) = delete;
    RotatingRecorder& operator=(const RotatingRecorder&) = delete;

    std::vector<const void*> senders;

private:
    static constexpr const char* kNames[] = {kMain.rotatingNotification,
                                             kFinal.rotatingNotification};
    static MyTools::NotificationCenter& Hub() { return MyTools::NotificationCenter::instance(); }
    MyTools::NotificationCenter::Handler Handler() {
        return MyTools::NotificationCenter::Handler::Make(this, &RotatingRecorder::On);
    }
    void On(const void* sender, const std::any&) { senders.push_back(sender); }
};

class BareWheelTest : public ::testing::Test {
protected:
    static constexpr engine::Vector3 kCentre{540, 900, 0};
    /// Heavy enough that the strongest push stays below the body's speed limit.
    static constexpr float kInertia = 4;
    /// Degrees per second that a push of power 1 gives in its fixed step, before
    /// the drag of that step: the force acts 3 units above the pin for 0.02 s.
    static constexpr float kPerPower = 3 * 0.02f / kInertia * 180 / 3.14159265f;

    /// Builds the wheel on `def` in a fresh scene, with sound on and no rotating
    /// notification recorded yet.
    void Build(const SpinDef& def) {
        sound.SetSoundStatus(true);
        rotating.senders.clear();
        harness.runtime().RegisterScene("BareWheelScene", [this, def](engine::Scene& scene) {
            scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            engine::GameObject& root = canvas.CreateChild("BareWheel");
            root.transform.localPosition = kCentre;
            root.transform.size = {700, 700};
            Vortanas::WheelBuilder::AddTick(root);
            wheel = &root.AddComponent<BareWheel>(def);
            wheel->SoundManager = &sound;
            wheel->body = &Vortanas::WheelBuilder::AddBody(root, 300, 1, kInertia);
            wheel->Display = &Vortanas::WheelBuilder::AddDisplay(root, 420, 300, 260);
            wheel->SwipeIcon =
                &Vortanas::WheelBuilder::AddSwipeIcon(root, {-200, 0, 0}, {200, 0, 0});
        });
        ASSERT_TRUE(harness.runtime().LoadSceneNow("BareWheelScene"));
        harness.Step();
    }

    engine::Rigidbody2D& Body() { return *wheel->Body(); }
    std::string Display() { return wheel->Display->GetComponent<engine::Text>()->text; }
    int Ticks() {
        int n = 0;
        for (const std::string& clip : harness.runtime().audio().Played())
            n += clip == Vortanas::WheelSounds::TICK ? 1 : 0;
        return n;
    }
    /// Runs until the push of a spin has acted; the power it had, from the speed
    /// after its one fixed step (which the drag has already slowed once).
    float PowerOfPush() {
        if (!harness.RunUntil([&] { return Body().angularVelocity() != 0; }, 0.2))
            return 0;
        const float undamped = -Body().angularVelocity() * (1 + 0.02f * Body().angularDrag());
        return undamped / kPerPower;
    }
    /// Stops a turning wheel at once and waits for its report.
    void StopNow() {
        const std::size_t before = wheel->stops.size();
        Body().SetAngularVelocity(0);
        ASSERT_TRUE(harness.RunUntil([&] { return wheel->stops.size() > before; }, 0.5));
    }

    testing_support::Harness harness;
    Vortanas::SoundManager sound{harness.runtime().preferences()};
    BareWheel* wheel = nullptr;
    RotatingRecorder rotating;
};

TEST_F(BareWheelTest, SwipePushesAndStopsByTheDefinition) {
    for (const DefCase& c : kWheels) {
        SCOPED_TRACE(c.name);
        Build(c.def);
        wheel->CanRotate(true);
        harness.Swipe({200, 1000}, {600, 1000}, 0.3f);
        const MyTools::InputManager& input = *MyTools::InputManager::Instance();
        const float expected = c.swipePower * input.SwipeMagnitude() * input.SwipeTime();
        EXPECT_TRUE(wheel->isRotating);
        EXPECT_FALSE(wheel->CanRotate());
        EXPECT_FALSE(wheel->SwipeIcon->IsAnimating());
        if (c.rotating != nullptr) {
            ASSERT_EQ(rotating.senders.size(), 1u);
            EXPECT_EQ(rotating.senders[0], wheel);
        } else {
            EXPECT_TRUE(rotating.senders.empty());
        }

        EXPECT_NEAR(PowerOfPush(), expected, expected * 0.02f);
        EXPECT_GE(Body().angularDrag(), c.swipeDrag.min);
        EXPECT_LE(Body().angularDrag(), c.swipeDrag.max);

        // The stop: the body is stopped dead once at or below 0.5 degrees per second.
        Body().SetAngularDrag(0);
        Body().SetAngularVelocity(-0.6f);
        harness.RunFor(0.2);
        EXPECT_TRUE(wheel->stops.empty());
        EXPECT_TRUE(wheel->isRotating);
        Body().SetAngularVelocity(-0.45f);
        ASSERT_TRUE(harness.RunUntil([&] { return !wheel->stops.empty(); }, 0.2));
        EXPECT_EQ(Body().angularVelocity(), 0);
        EXPECT_FALSE(wheel->isRotating);
        EXPECT_EQ(wheel->stops, std::vector<int>{wheel->SectorAt(Body().rotation())});
        EXPECT_EQ(wheel->stopSounds, c.stopSounds ? 1 : 0);
        EXPECT_EQ(rotating.senders.size(), c.rotating != nullptr ? 1u : 0u);
    }
}

TEST_F(BareWheelTest, OnlyAnEnabledWheelOutOfTapModeTakesASwipeOfTheThreshold) {
    SpinDef longSwipes;
    longSwipes.swipeThreshold = 300;
    struct Case {
        const char* name;
        SpinDef def;
        float length;
        bool canRotate;
        bool tapMode;
        bool spins;
    };
    const Case cases[] = {
        {"final, below the threshold", kFinal, 199, true, false, false},
        {"final, at the threshold", kFinal, 200, true, false, true},
        {"booster, at the threshold", kBooster, 200, true, false, true},
        {"own threshold, below it", longSwipes, 299, true, false, false},
        {"own threshold, at it", longSwipes, 300, true, false, true},
        {"final, tap mode", kFinal, 500, true, true, false},
        {"main, tap mode", kMain, 500, true, true, false},
        {"final, not enabled", kFinal, 500, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.def);
        wheel->SetSwipeStatus(c.tapMode);
        wheel->CanRotate(c.canRotate);
        EXPECT_EQ(wheel->SwipeIcon->IsAnimating(), c.canRotate && !c.tapMode);
        harness.Swipe({200, 1000}, {200 + c.length, 1000}, 0.3f);
        harness.RunFor(0.1);
        EXPECT_EQ(wheel->isRotating, c.spins);
        EXPECT_EQ(Body().angularVelocity() != 0, c.spins);
        EXPECT_EQ(wheel->CanRotate(), c.canRotate && !c.spins);
        EXPECT_EQ(rotating.senders.size(), c.spins && c.def.rotatingNotification ? 1u : 0u);
    }
}

TEST_F(BareWheelTest, AutomaticSpinWaitsAndDrawsFromTheDefinitionsRanges) {
    for (const DefCase& c : kWheels) {
        SCOPED_TRACE(c.name);
        Build(c.def);
        wheel->CanRotate(false);
        float strongest = 0;
        // Enough draws that the strongest passes 80 % of the range for any seed
        // of any standard library's distributions, short of a one-in-a-thousand chance.
        constexpr int kSpins = 24;
        for (int spin = 0; spin < kSpins; ++spin) {
            SCOPED_TRACE(spin);
            wheel->Autospin();
            harness.RunFor(1.95);
            EXPECT_EQ(Body().angularVelocity(), 0);
            const float power = PowerOfPush();
            EXPECT_GE(power, c.autoPower.min * 0.98f);
            EXPECT_LE(power, c.autoPower.max * 1.02f);
            strongest = std::max(strongest, power);
            EXPECT_GE(Body().angularDrag(), c.autoDrag.min);
            EXPECT_LE(Body().angularDrag(), c.autoDrag.max);
            EXPECT_FALSE(wheel->isRotating);
            StopNow();
        }
        // The draws cover the range: the final wheel's go past the others' 750.
        EXPECT_GT(strongest, 0.8f * c.autoPower.max);
        EXPECT_TRUE(rotating.senders.empty()) << "an automatic spin posts no rotating";
        EXPECT_EQ(wheel->stops.size(), static_cast<std::size_t>(kSpins));
        EXPECT_EQ(wheel->stopSounds, c.stopSounds ? kSpins : 0);
        EXPECT_FALSE(wheel->CanRotate());
    }
}

TEST_F(BareWheelTest, StopWatchStartsAfterTheDefinitionsDelay) {
    SpinDef late;
    late.stopWatchDelay = 0.5f;
    for (const SpinDef& def : {kFinal, late}) {
        SCOPED_TRACE(def.stopWatchDelay);
        Build(def);
        wheel->Spin(0, 1);
        harness.RunFor(def.stopWatchDelay - 0.05);
        EXPECT_TRUE(wheel->stops.empty());
        harness.RunFor(0.1);
        EXPECT_EQ(wheel->stops.size(), 1u);
    }
}

TEST_F(BareWheelTest, DisplayAndTickFollowTheSectorUnderThePointer) {
    SpinDef silent = kFinal;
    silent.tickPerSector = false;
    struct Shown {
        float rotation;
        const char* text;
    };
    // Positions read: 0, 0, 23, 22, 22, 0: three changes.
    const Shown shown[] = {{0, "1"},    {-7.4f, "1"}, {-7.6f, "24"},
                           {-30, "23"}, {-37, "23"},  {-367, "1"}};
    for (const SpinDef& def : {kFinal, silent}) {
        SCOPED_TRACE(def.tickPerSector);
        Build(def);
        harness.Step();
        harness.runtime().audio().ClearPlayed();
        for (const Shown& s : shown) {
            Body().SetRotation(s.rotation);
            harness.Step();
            EXPECT_EQ(Display(), s.text) << s.rotation;
        }
        EXPECT_EQ(Ticks(), def.tickPerSector ? 3 : 0);
    }
}

TEST_F(BareWheelTest, MoveTakesTheDefinitionsTime) {
    SpinDef quick;
    quick.moveTime = 0.5f;
    const engine::Vector3 start{1620, 900, 0};
    for (const SpinDef& def : {kFinal, quick}) {
        SCOPED_TRACE(def.moveTime);
        Build(def);
        wheel->MoveTo(start, kCentre);
        harness.RunFor(def.moveTime - 0.1);
        EXPECT_TRUE(wheel->isAnimating);
        EXPECT_GT(wheel->transform().position().x, kCentre.x);
        harness.RunFor(0.2);
        EXPECT_FALSE(wheel->isAnimating);
        EXPECT_EQ(wheel->transform().position(), kCentre);
    }
}

}  // namespace
