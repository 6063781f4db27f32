// The booster wheel: its fixed order and random palette, the sector under the
// pointer, the stop and its report, swipes, the automatic spin and the move in.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "boosters_fixture.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "wheels/BoosterSectorUI.h"
#include "wheels/BoosterSectors.h"
#include "wheels/BoostersWheel.h"
#include "wheels/BoostersWheelBuilder.h"
#include "wheels/InputManager.h"
#include "wheels/SpinDef.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelSounds.h"
#include "wheels/WheelSpin.h"

namespace {

using boosters_test::PositionOf;
using boosters_test::Recorder;
using boosters_test::RotationShowing;
using Vortanas::BoosterSectorType;
using Vortanas::BoostersWheel;
using T = Vortanas::BoosterSectorType;

// The wheel is built here, and the move test uses the same point as its target.
constexpr engine::Vector3 kCentre{540, 900, 0};

// Alpha is left out of the comparison, and a tuple brings the ordering that std::set needs to
// count distinct colours.
std::tuple<float, float, float> Rgb(engine::Color c) {
    return {c.r, c.g, c.b};
}

// Builds a scene with an input manager, a 1080 by 1920 canvas and the wheel, so each test starts
// with a fresh wheel. The scene callback writes to wheel and hands out a pointer to sound, so both
// must outlive the scene's use of them.
class BoostersWheelTest : public ::testing::Test {
protected:
    BoostersWheelTest() : sound(harness.runtime().preferences()) {
        harness.runtime().RegisterScene("BoosterWheelScene", [this](engine::Scene& scene) {
            scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            wheel = &Vortanas::BoostersWheelBuilder::BuildWheel(canvas, &sound, kCentre);
        });
        harness.runtime().LoadSceneNow("BoosterWheelScene");
        harness.Step();
    }

    Vortanas::BoosterSectors& layer() { return *wheel->Layer(); }
    engine::Rigidbody2D& body() { return *wheel->Body(); }
    std::string Display() { return wheel->Display->GetComponent<engine::Text>()->text; }
    // Counts over the whole play log, so a test that wants the effect of one step has to compare
    // with a count taken before it.
    std::size_t Played(const std::string& clip) {
        std::size_t n = 0;
        for (const std::string& name : harness.runtime().audio().Played())
            n += name == clip;
        return n;
    }
    /// A right swipe across the middle of the screen.
    void SwipeRight() { harness.Swipe({200, 1000}, {900, 1000}, 0.3f); }

    testing_support::Harness harness;
    // Declared after harness because its constructor takes the harness's preferences, and members
    // are initialised in declaration order.
    Vortanas::SoundManager sound;
    BoostersWheel* wheel = nullptr;
};

// InitWheel is called five times on one wheel: each call must post one ready notification, keep
// types and icons in place and paint the sectors in two alternating colours.
TEST_F(BoostersWheelTest, TypesKeepTheirOrderWhileTheColoursChange) {
    Recorder ready(BoostersWheel::OnWheelIsReadyNotificaton);
    std::set<std::tuple<float, float, float>> bodyColours;
    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit);
        wheel->InitWheel();
        ASSERT_EQ(ready.count(), static_cast<std::size_t>(visit + 1));
        EXPECT_EQ(ready.senders.back(), wheel);
        const engine::Color even = layer().Sectors[0]->Shape->color;
        const engine::Color odd = layer().Sectors[1]->Shape->color;
        EXPECT_NE(Rgb(even), Rgb(odd));
        for (int i = 0; i < BoostersWheel::SECTOR_COUNT; ++i) {
            const Vortanas::BoosterSectorUI& sector = *layer().Sectors[static_cast<std::size_t>(i)];
            EXPECT_EQ(sector.SectorType, BoostersWheel::LAYOUT[static_cast<std::size_t>(i)]);
            EXPECT_EQ(layer().TypeOfSector(i), sector.SectorType);
            EXPECT_EQ(sector.Icon->GetComponent<engine::Image>()->sprite,
                      Vortanas::BoostersWheelBuilder::ICON_SPRITES[static_cast<std::size_t>(i)]);
            EXPECT_TRUE(sector.Icon->activeSelf());
            EXPECT_EQ(Rgb(sector.Shape->color), Rgb(i % 2 == 0 ? even : odd));
        }
        bodyColours.insert(Rgb(wheel->MyWheel->GetComponent<engine::Image>()->color));
    }
    // The colours are random and two visits could share one, so the test asks for at least two
    // different body colours in five visits, not five.
    EXPECT_GT(bodyColours.size(), 1u);
    // The order is spelled out again because the loop above compares the sectors with LAYOUT
    // itself and would follow any change made to it.
    const T expected[] = {T::Diamonds, T::DoubleScore, T::Spin,         T::TripleScore,
                          T::TryAgain, T::Vowel,       T::SecondChange, T::Consonant};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(BoostersWheel::LAYOUT[static_cast<std::size_t>(i)], expected[i]);
}

TEST_F(BoostersWheelTest, ColoursComeFromThePaletteOfTheDrawnBase) {
    // The base colour is the wheel's first three draws: red, green, blue in 1..254.
    engine::Random::Seed(77);
    // Braces guarantee left-to-right evaluation, so the three draws land in red, green, blue
    // order. With parentheses the order would be unspecified.
    const MyTools::RGBColor base{engine::Random::Range(1, 255), engine::Random::Range(1, 255),
                                 engine::Random::Range(1, 255)};
    // Seeding again replays the same sequence, so InitWheel draws the base computed above. Any
    // draw added before its colour draws would break this test.
    engine::Random::Seed(77);
    wheel->InitWheel();
    const auto palette = BoostersWheel::GetPallete(base);
    // The wheel body takes palette entry 8, the even sectors entry 1 and the odd ones entry 4.
    EXPECT_EQ(Rgb(wheel->MyWheel->GetComponent<engine::Image>()->color), Rgb(palette[8]));
    EXPECT_EQ(Rgb(layer().Sectors[0]->Shape->color), Rgb(palette[1]));
    EXPECT_EQ(Rgb(layer().Sectors[1]->Shape->color), Rgb(palette[4]));
}

// Each of the eight sectors spans 45 degrees, centred on a multiple of 45, so the border lies at
// 22.5: -22.4 is still sector 0 and -22.6 is sector 7. Turning clockwise counts down, so -180
// gives 4 and -337.4 gives 1. Full turns drop out (-405 reads as -45), +45 gives the same sector
// as -45, and NaN falls back to 0.
TEST_F(BoostersWheelTest, SectorUnderThePointer) {
    const std::pair<float, int> cases[] = {
        {0, 0},       {-22.4f, 0}, {-22.6f, 7}, {-45, 7}, {-67.4f, 7},   {-67.6f, 6}, {-180, 4},
        {-337.4f, 1}, {-360, 0},   {-405, 7},   {45, 7},  {-3600.5f, 0}, {NAN, 0},
    };
    for (const auto& [rotation, index] : cases)
        EXPECT_EQ(BoostersWheel::GetSectorIndex(rotation), index) << rotation;
    // RotationShowing has to be the inverse of GetSectorIndex, since other tests use it to put a
    // chosen sector under the pointer.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(BoostersWheel::GetSectorIndex(RotationShowing(i)), i);
}

// With 24 sectors of 15 degrees, a step of 0.37 samples each sector about 40 times per turn, over
// more than four turns backwards and one forwards.
TEST_F(BoostersWheelTest, SharedIndexAgreesWithTheMainWheel) {
    for (float rotation = -1500; rotation <= 400; rotation += 0.37f)
        ASSERT_EQ(Vortanas::WheelSpin::SectorIndex(rotation, 24),
                  Vortanas::VortanaScript::GetSectorIndex(rotation))
            << rotation;
}

TEST_F(BoostersWheelTest, DisplayShowsTheSectorUnderThePointerAndTicks) {
    sound.SetIsSoundOn(true);
    wheel->InitWheel();
    // Neighbouring entries sit on different sectors, the first two at positions 1 and 3, so every
    // step changes the sector under the pointer. Reordering must keep that, or the expected tick
    // is lost.
    const std::pair<T, const char*> cases[] = {
        {T::DoubleScore, "x2"},           {T::TripleScore, "x3"},
        {T::SecondChange, "2η ευκαιρία"}, {T::Diamonds, "+5 Διαμάντια"},
        {T::Spin, "+1 Γύρισμα"},          {T::TryAgain, "Επανάληψη"},
        {T::Consonant, "Τυχαίο Σύμφωνο"}, {T::Vowel, "Τυχαίο Φωνήεν"},
    };
    for (const auto& [type, text] : cases) {
        EXPECT_EQ(Vortanas::BoosterSectorText(type), text);
        const std::size_t ticks = Played(Vortanas::WheelSounds::TICK);
        body().SetRotation(RotationShowing(PositionOf(type)));
        harness.Step();
        EXPECT_EQ(Display(), text);
        // One tick per change seen in a frame: the jump from position 1 to 3 ticks once although
        // it skips sector 2.
        EXPECT_EQ(Played(Vortanas::WheelSounds::TICK), ticks + 1) << text;
    }
    EXPECT_EQ(Vortanas::BoosterSectorText(static_cast<T>(8)), "");
}

TEST_F(BoostersWheelTest, StopReportsTheSectorUnderThePointer) {
    sound.SetIsSoundOn(true);
    wheel->InitWheel();
    Recorder stopped(BoostersWheel::OnWheelStoppedOnSectorNotificaton);
    for (int position = 0; position < 8; ++position) {
        SCOPED_TRACE(position);
        body().SetRotation(RotationShowing(position));
        // Zero power leaves the wheel where it was set, so the expected sector is known. The stop
        // is not reported at once: there is nothing new after 0.05 seconds, and one report by
        // 0.15.
        wheel->Spin(0, 1);
        harness.RunFor(0.05);
        EXPECT_EQ(stopped.count(), static_cast<std::size_t>(position));
        harness.RunFor(0.1);
        ASSERT_EQ(stopped.count(), static_cast<std::size_t>(position + 1));
        EXPECT_EQ(stopped.LastType(), BoostersWheel::LAYOUT[static_cast<std::size_t>(position)]);
        EXPECT_EQ(stopped.senders.back(), wheel);
    }
    EXPECT_EQ(Played(Vortanas::WheelSounds::STOPPED), 8u);
}

TEST_F(BoostersWheelTest, SwipeSpinsOnlyWhenAllowedAndNotInTapMode) {
    wheel->InitWheel();
    Recorder stopped(BoostersWheel::OnWheelStoppedOnSectorNotificaton);

    SwipeRight();
    harness.RunFor(0.5);
    EXPECT_EQ(body().angularVelocity(), 0) << "not allowed yet";

    // True selects tap mode, in which a swipe is ignored even when rotation is allowed.
    wheel->SetSwipeStatus(true);
    wheel->CanRotate(true);
    EXPECT_FALSE(wheel->SwipeIcon->IsAnimating()) << "no hint in tap mode";
    SwipeRight();
    harness.RunFor(0.5);
    EXPECT_EQ(body().angularVelocity(), 0) << "tap mode";

    wheel->SetSwipeStatus(false);
    wheel->CanRotate(true);
    EXPECT_TRUE(wheel->SwipeIcon->IsAnimating());
    SwipeRight();
    // An accepted swipe uses up the permission, so the wheel needs CanRotate(true) again before
    // the next one.
    EXPECT_FALSE(wheel->CanRotate());
    EXPECT_TRUE(wheel->isRotating);
    EXPECT_FALSE(wheel->SwipeIcon->IsAnimating());
    harness.RunFor(0.05);
    EXPECT_LT(body().angularVelocity(), -100) << "turns clockwise";
    EXPECT_GE(body().angularDrag(), Vortanas::SpinDef::BoosterWheel().swipeDrag.min);
    EXPECT_LE(body().angularDrag(), Vortanas::SpinDef::BoosterWheel().swipeDrag.max);

    SwipeRight();  // while it turns
    ASSERT_TRUE(harness.RunUntil([&] { return stopped.count() > 0; }, 40));
    EXPECT_EQ(stopped.count(), 1u);
    EXPECT_FALSE(wheel->isRotating);
    EXPECT_EQ(body().angularVelocity(), 0);
    // The drag varies within a range, so the landing sector is not known beforehand and is worked
    // out from the final rotation.
    EXPECT_EQ(stopped.LastType(),
              layer().TypeOfSector(BoostersWheel::GetSectorIndex(body().rotation())));
}

TEST_F(BoostersWheelTest, AutospinWaitsTwoSecondsAndPushesWithTheMainWheelsRanges) {
    // A push of power p at 3 units from the pin for one fixed step starts the wheel
    // at 3 p h / inertia radians per second.
    constexpr Vortanas::SpinDef kMainSpin = Vortanas::SpinDef::MainWheel();
    // The last factor turns radians into degrees: 3 * 0.02 * 57.3 is about 3.44, so one unit of
    // power gives about 3.44 / WHEEL_INERTIA degrees per second.
    const float perPower =
        3 * 0.02f / Vortanas::BoostersWheelBuilder::WHEEL_INERTIA * 180 / 3.14159265f;
    Recorder stopped(BoostersWheel::OnWheelStoppedOnSectorNotificaton);
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        wheel->Autospin();
        // The wheel must stand still at 1.95 seconds and be moving by 2.15, which brackets the
        // two-second wait.
        harness.RunFor(1.95);
        EXPECT_EQ(body().angularVelocity(), 0);
        ASSERT_TRUE(harness.RunUntil([&] { return body().angularVelocity() != 0; }, 0.2));
        // Clockwise speed is negative, hence the sign.
        const float power = -body().angularVelocity() / perPower;
        // The lower margin is wider because drag takes speed away and the reading may come after
        // it has begun to act.
        EXPECT_GE(power, kMainSpin.autoPower.min * 0.93f);
        EXPECT_LE(power, kMainSpin.autoPower.max * 1.01f);
        EXPECT_GE(body().angularDrag(), kMainSpin.autoDrag.min);
        EXPECT_LE(body().angularDrag(), kMainSpin.autoDrag.max);
        EXPECT_FALSE(wheel->isRotating);
        // Waiting for the stop lets the next round start from rest, as its zero-speed check
        // requires.
        ASSERT_TRUE(harness.RunUntil([&] { return stopped.count() > std::size_t(spin); }, 20));
    }
}

TEST_F(BoostersWheelTest, MoveToRunsOneSecondAndIgnoresASecondMove) {
    // One canvas width to the right of the target: 540 + 1080 = 1620.
    const engine::Vector3 start{1620, 900, 0};
    wheel->MoveTo(start, kCentre);
    EXPECT_TRUE(wheel->isAnimating);
    // Had this call replaced the running move, the wheel would be near x = 0 and fail the halfway
    // check below.
    wheel->MoveTo({0, 0, 0}, {0, 0, 0});
    harness.RunFor(0.5);
    const float x = wheel->transform().position().x;
    EXPECT_GT(x, kCentre.x);
    EXPECT_LT(x, start.x);
    harness.RunFor(0.6);
    EXPECT_FALSE(wheel->isAnimating);
    EXPECT_EQ(wheel->transform().position(), kCentre);
}

}  // namespace
