// Spinning the main wheel: swipes and their threshold, automatic spins, what a
// stop reports and plays, the display and the tick, MoveTo and removing a
// special sector.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "wheel_fixture.h"
#include "wheels/SpinDef.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/WheelSounds.h"

namespace {

using Vortanas::BoosterStatus;
using Vortanas::VortanaScript;
using Vortanas::WheelSounds;
using wheel_testing::Posted;
using wheel_testing::WheelTest;
using T = Vortanas::SectorType;
// Its swipeDrag and autoDrag ranges are the bounds the spin tests hold the body's drag to.
constexpr Vortanas::SpinDef kSpin = Vortanas::SpinDef::MainWheel();

class WheelSpinTest : public WheelTest {
protected:
    std::string DisplayText() { return wheel->Display->GetComponent<engine::Text>()->text; }
    // Counts over everything in the played list, so a test calls ClearPlayed just before the
    // action it measures.
    int CountPlayed(const char* clip) {
        return static_cast<int>(std::count(Played().begin(), Played().end(), clip));
    }
    // Looks at all posts still in the recorder. A test that waits on it clears `posted` before the
    // spin, or a stop recorded earlier would end the wait at once.
    bool Stopped() { return recorder.Count("default") + recorder.Count("special") > 0; }
};

// ------------------------------------------------------------------ stops

struct StopCase {
    const char* name;
    int layout;  ///< single-player round, or -1 family, -2 tournament
    T type;      ///< the type to stop on (looked up on the special, then the main layer)
    // Name of the notification the stop must post: "special" is then checked by type, "default" by
    // amount.
    const char* report;
    // Clip that must play exactly once during the stop.
    const char* sound;
};

// Each row builds its layout, finds the first sector of the wanted type, stops there and compares
// the post and the sound. Sectors are looked up rather than written as indices, so a row holds as
// long as its layout has the type somewhere.
TEST_F(WheelSpinTest, StopReportsAndSounds) {
    SoundOn(true);
    const StopCase cases[] = {
        {"special amount", 3, T::Amount4500, "special", WheelSounds::STOPPED},
        {"special bankrupt", 3, T::Bankrupt, "special", WheelSounds::BANKRUPT},
        {"special mystery card", 3, T::MysteryCard, "special", WheelSounds::BOOSTER},
        {"special star", 3, T::Star, "special", WheelSounds::JACKPOT},
        {"wildcard", 0, T::Balader, "special", WheelSounds::JACKPOT},
        {"amount under no special", 3, T::Default, "default", WheelSounds::STOPPED},
        {"family double score", -1, T::DoubleScore, "special", WheelSounds::BOOSTER},
        {"family lose a turn", -1, T::LooseTurn, "special", WheelSounds::LOOSE_TURN},
        {"family amount", -1, T::Default, "default", WheelSounds::STOPPED},
        {"tournament second chance", -2, T::SecondChange2, "special", WheelSounds::STOPPED},
        {"tournament bankrupt", -2, T::Bankrupt, "special", WheelSounds::BANKRUPT},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.layout >= 0) {
            wheel->InitWheelWith(c.layout, 0, BoosterStatus::Disabled);
        } else if (c.layout == -1) {
            wheel->MultiplayerWheel(2);
        } else {
            std::vector<int> amounts(20, 300);
            wheel->InitTournamentWheel(amounts, 2);
        }
        int index = -1;
        bool onSpecial = false;
        // T::Default is left out of this pass, so the plain amount rows always fall through to the
        // main layer below.
        for (int i = 0; i < 24 && index < 0; ++i) {
            if (Special().TypeOfSector(i) == c.type && c.type != T::Default) {
                index = i;
                onSpecial = true;
            }
        }
        // Runs only when the special layer had no match. A main sector counts only where the
        // special layer is empty, because a special sector above it would be reported instead.
        for (int i = 0; i < 24 && index < 0; ++i) {
            if (Special().TypeOfSector(i) == T::None && Main().TypeOfSector(i) == c.type)
                index = i;
        }
        // ASSERT leaves the whole test, so a type absent from its layout also ends the rows after
        // it. Index -1 must not reach StopAt.
        ASSERT_GE(index, 0);
        // Cleared after the layout is built, so that only sounds of the stop itself are counted.
        runtime().audio().ClearPlayed();
        const Posted stop = StopAt(index);
        EXPECT_EQ(stop.name, c.report);
        EXPECT_EQ(stop.sender, wheel);
        if (stop.name == "special") {
            EXPECT_EQ(stop.type, c.type);
        } else {
            EXPECT_EQ(stop.amount, Main().AmountOfSector(index));
            EXPECT_GT(stop.amount, 0);
        }
        EXPECT_EQ(CountPlayed(c.sound), 1);
        // One post in total, whichever kind: a stop on a special sector must not report the amount
        // beneath it as well.
        EXPECT_EQ(recorder.Count("default") + recorder.Count("special"), 1);
        EXPECT_EQ(wheel->_specialIndex, index);
        // The stop must leave the special layer as it was: a sector found there is still present,
        // and an empty place is still empty. Uncovering is left to OpenSpecialSector.
        EXPECT_EQ(onSpecial, Special().TypeOfSector(index) != T::None);
    }
}

TEST_F(WheelSpinTest, StopSoundsOnlyWithSoundOn) {
    SoundOn(false);
    wheel->InitWheelWith(3, 0, BoosterStatus::Ready);
    runtime().audio().ClearPlayed();
    StopAt(7);  // a bankrupt
    // Moves the pointer from sector 7 to sector 3, which would tick with sound on, so the silence
    // covers the tick as well as the stop.
    Body().SetRotation(RotationOf(3));
    harness.Step();
    EXPECT_TRUE(Played().empty());
}

// -------------------------------------------------------------- swipes

struct SwipeCase {
    const char* name;
    engine::Vector2 to;  ///< from (300, 900)
    bool canRotate;
    // Handed to SetSwipeStatus; true makes the wheel ignore swipes even while it is enabled.
    bool tapMode;
    bool spins;
};

// The rows sit on both sides of each condition. 199 units fail and 200 pass, so the threshold is
// inclusive. "Mostly up" goes 250 right and 300 up: far enough to the right, yet refused for its
// direction, while 400 right and 100 up is accepted.
TEST_F(WheelSpinTest, OnlyALongEnoughRightSwipeSpinsAnEnabledWheel) {
    const SwipeCase cases[] = {
        {"199 to the right", {499, 900}, true, false, false},
        {"200 to the right", {500, 900}, true, false, true},
        {"400 to the right, a little up", {700, 1000}, true, false, true},
        {"400 to the left", {-100, 900}, true, false, false},
        {"mostly up", {550, 1200}, true, false, false},
        {"wheel not enabled", {700, 900}, false, false, false},
        {"tap mode", {700, 900}, true, true, false},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before CanRotate, because building a layout disables the wheel again.
        wheel->InitWheelWith(1, 0, BoosterStatus::Ready);
        wheel->SetSwipeStatus(c.tapMode);
        wheel->CanRotate(c.canRotate);
        Body().SetRotation(0);
        // Leaves only this swipe's posts, which the count and the check on `front()` below rely
        // on.
        recorder.posted.clear();
        harness.Swipe({300, 900}, c.to, 0.3f);
        EXPECT_EQ(recorder.Count("rotating"), c.spins ? 1 : 0);
        EXPECT_EQ(wheel->isRotating, c.spins);
        harness.RunFor(0.5);
        // A refused swipe must neither move the wheel nor use up its permission to rotate.
        if (!c.spins) {
            EXPECT_EQ(Body().rotation(), 0);
            EXPECT_EQ(wheel->CanRotate(), c.canRotate);
            continue;
        }
        // An accepted swipe uses up the permission, so the game has to enable the wheel again for
        // the next spin.
        EXPECT_FALSE(wheel->CanRotate());
        EXPECT_LT(Body().rotation(), 0) << "a push turns the wheel clockwise";
        EXPECT_GE(Body().angularDrag(), kSpin.swipeDrag.min);
        EXPECT_LE(Body().angularDrag(), kSpin.swipeDrag.max);
        ASSERT_TRUE(harness.RunUntil([&] { return Stopped(); }, 15));
        EXPECT_FALSE(wheel->isRotating);
        // The start is announced before the stop.
        EXPECT_EQ(recorder.posted.front().name, "rotating");
        EXPECT_EQ(Body().angularVelocity(), 0);
        EXPECT_EQ(VortanaScript::GetSectorIndex(Body().rotation()), wheel->_specialIndex);
        // The wheel stays still until it is enabled again.
        harness.Swipe({300, 900}, {800, 900}, 0.3f);
        // Still the one post of the first swipe: the second, 500 units long, was ignored.
        EXPECT_EQ(recorder.Count("rotating"), 1);
    }
}

// A long fast swipe pushes less than a shorter slow one: power = 2 × length × time.
TEST_F(WheelSpinTest, SwipePowerGrowsWithLengthAndDuration) {
    // Enables a resting wheel, swipes and reads the speed two frames later, negated because
    // clockwise velocity is negative. It then waits for the spin to end, so that the next
    // measurement also starts from rest.
    const auto speedAfter = [&](engine::Vector2 to, float seconds) {
        wheel->CanRotate(true);
        Body().SetAngularVelocity(0);
        harness.Swipe({200, 900}, to, seconds);
        harness.Step();
        harness.Step();
        const float speed = -Body().angularVelocity();
        harness.RunUntil([&] { return !wheel->isRotating; }, 15);
        return speed;
    };
    // By the formula above, 700 units in 0.15 s give 210 and 300 units in 0.5 s give 300, so the
    // longer swipe must come out slower.
    const float longFast = speedAfter({900, 900}, 0.15f);
    const float shortSlow = speedAfter({500, 900}, 0.5f);
    EXPECT_LT(longFast, shortSlow);
}

TEST_F(WheelSpinTest, SwipeHintFollowsCanRotateUnlessInTapMode) {
    engine::GameObject& hint = wheel->SwipeIcon->gameObject();
    EXPECT_FALSE(hint.activeSelf());
    wheel->CanRotate(true);
    EXPECT_TRUE(hint.activeSelf());
    wheel->CanRotate(false);
    EXPECT_FALSE(hint.activeSelf());
    // Tap mode hides the hint but leaves the permission alone: CanRotate still reads true below.
    wheel->SetSwipeStatus(true);
    wheel->CanRotate(true);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(wheel->CanRotate());
    wheel->SetSwipeStatus(false);
    // Enabled in swipe mode first, so the checks after InitWheelWith show that a new layout really
    // turns both the permission and the hint off.
    wheel->CanRotate(true);
    wheel->InitWheelWith(2, 0, BoosterStatus::Ready);
    EXPECT_FALSE(wheel->CanRotate());
    EXPECT_FALSE(hint.activeSelf());
}

// ---------------------------------------------------------- automatic spins

TEST_F(WheelSpinTest, AutomaticSpinWaitsTwoSecondsAndPostsOnlyTheStop) {
    wheel->InitWheelWith(1, 0, BoosterStatus::Ready);
    // An automatic spin does not need the wheel to be enabled, and it leaves it disabled.
    wheel->CanRotate(false);
    recorder.posted.clear();
    wheel->Autospin();
    // The two waits enclose the two seconds: still at 1.95 s, turning by about 2.05 s and one
    // frame more.
    harness.RunFor(1.95);
    EXPECT_EQ(Body().rotation(), 0);
    harness.RunFor(0.1);
    harness.Step();
    EXPECT_LT(Body().rotation(), 0);
    EXPECT_GE(Body().angularDrag(), kSpin.autoDrag.min);
    EXPECT_LE(Body().angularDrag(), kSpin.autoDrag.max);
    // Stays false although the body is turning: the flag marks spins started by a swipe.
    EXPECT_FALSE(wheel->isRotating);
    ASSERT_TRUE(harness.RunUntil([&] { return Stopped(); }, 15));
    EXPECT_EQ(recorder.Count("rotating"), 0);
    EXPECT_EQ(recorder.Count("default") + recorder.Count("special"), 1);
    EXPECT_FALSE(wheel->CanRotate());
    EXPECT_FALSE(wheel->isRotating);
}

// ------------------------------------------------------ display and tick

TEST_F(WheelSpinTest, DisplayShowsTheSectorUnderThePointer) {
    wheel->InitWheelWith(4, 0, BoosterStatus::Disabled);
    struct Shown {
        int index;
        std::string text;
    };
    const Shown shown[] = {
        {0, "Μπαλαντέρ"},   {3, "4000"},
        {5, "Τζάκποτ"},     {7, "x2"},
        {8, "2η ευκαιρία"}, {11, "Χρεωκοπία"},
        {19, "Κάρτα ?"},    {22, "8000"},
        {23, "Χρεωκοπία"},  {1, std::to_string(Main().AmountOfSector(1))},
    };
    // Turning the body by hand and stepping one frame is enough: the display follows the pointer
    // without a spin or a stop.
    for (const Shown& s : shown) {
        Body().SetRotation(RotationOf(s.index));
        harness.Step();
        EXPECT_EQ(DisplayText(), s.text) << s.index;
    }
    std::vector<int> amounts(20, 700);
    wheel->InitTournamentWheel(amounts, 2);
    for (int i = 0; i < 24; ++i) {
        Body().SetRotation(RotationOf(i));
        harness.Step();
        const T type = Main().TypeOfSector(i);
        // The two penalty types show their names; every other main sector must show its amount.
        const std::string expected = type == T::Bankrupt ? "Χρεωκοπία"
                                     : type == T::LooseTurn
                                         ? "Χάνεις τη σειρά σου"
                                         : std::to_string(Main().AmountOfSector(i));
        EXPECT_EQ(DisplayText(), expected) << i;
    }
}

TEST_F(WheelSpinTest, TickEachTimeThePointerPassesASector) {
    wheel->InitWheelWith(1, 0, BoosterStatus::Ready);
    SoundOn(true);
    // Lets the wheel read its starting sector before the list is cleared, so the count begins from
    // a known position.
    harness.Step();
    runtime().audio().ClearPlayed();
    // The 24 sectors are 15 degrees wide and the first is centred on 0, so edges lie at -7.5,
    // -22.5 and -37.5. That is why -8 already reads 23 and -22.6 reads 22.
    const float rotations[] = {-3, -8, -10, -22.6f, -37.6f, -37.7f, -7};
    // Positions read: 0, 23, 23, 22, 21, 21, 0.
    for (float r : rotations) {
        Body().SetRotation(r);
        harness.Step();
    }
    // The reading changes four times: 0 to 23, 23 to 22, 22 to 21 and 21 to 0. The last jump
    // passes several sectors within one frame and still ticks once.
    EXPECT_EQ(CountPlayed(WheelSounds::TICK), 4);
    SoundOn(false);
    // This lands on another sector than -7 did, so the unchanged count is due to the sound setting
    // and not to a wheel that stayed put.
    Body().SetRotation(-100);
    harness.Step();
    EXPECT_EQ(CountPlayed(WheelSounds::TICK), 4);
}

// ------------------------------------------------- moving and opening

TEST_F(WheelSpinTest, MoveToTakesOneSecondAndIgnoresASecondMove) {
    const engine::Vector3 start{540, -600, 0};
    const engine::Vector3 final{540, 700, 0};
    wheel->MoveTo(start, final);
    EXPECT_TRUE(wheel->isAnimating);
    harness.RunFor(0.5);
    // Halfway between -600 and 700 is 50. The move covers 1300 units in a second, about 22 in a
    // sixtieth, so 30 allows for one frame of difference.
    EXPECT_NEAR(wheel->transform().position().y, 50, 30);
    wheel->MoveTo({0, 0, 0}, {100, 100, 0});
    // 1.05 s after the first call. Ending exactly on `final` shows that the second call neither
    // redirected the move nor restarted it.
    harness.RunFor(0.55);
    EXPECT_EQ(wheel->transform().position(), final);
    EXPECT_FALSE(wheel->isAnimating);
    // The body turns about the wheel's new centre.
    wheel->Spin(500, 2);
    harness.RunFor(0.5);
    EXPECT_LT(Body().rotation(), 0);
    EXPECT_EQ(Body().transform().position(), final);
}

TEST_F(WheelSpinTest, OpenSpecialSectorUncoversTheMainSector) {
    wheel->InitWheelWith(0, 0, BoosterStatus::Disabled);
    // OpenSpecialSector takes no index, so the wheel is first brought to rest on the sector to be
    // opened.
    const Posted stop = StopAt(0);
    ASSERT_EQ(stop.type, T::Balader);
    wheel->OpenSpecialSector();
    EXPECT_EQ(Special().TypeOfSector(0), T::None);
    EXPECT_FALSE(Special().Sectors[0]->gameObject().activeSelf());
    harness.Step();
    EXPECT_EQ(DisplayText(), std::to_string(Main().AmountOfSector(0)));
    // The same stop now reports the amount that the wildcard covered.
    const Posted again = StopAt(0);
    EXPECT_EQ(again.name, "default");
    EXPECT_EQ(again.amount, Main().AmountOfSector(0));
}

}  // namespace
