// The keyboard's slides: 0.5 s in, 0.05 s out, from below the screen to a place
// under the board, and what happens to a request made during a slide.

#include <gtest/gtest.h>

#include "keyboard_fixture.h"

namespace keyboard_test {
namespace {

class KeyboardSlideTest : public KeyboardFixture {
protected:
    float Y() const { return keyboard->transform().localPosition.y; }
    Vortanas::Move& Mover() { return *keyboard->gameObject().GetComponent<Vortanas::Move>(); }
};

TEST_F(KeyboardSlideTest, RestsBelowTheScreenAndShowsUnderTheBoard) {
    const engine::Rect rest = keyboard->transform().WorldRect();
    EXPECT_LE(rest.y + rest.h, 0);
    EXPECT_EQ(keyboard->hidePosition, keyboard->transform().localPosition);
    const float h = keyboard->transform().size.y;
    EXPECT_EQ(keyboard->showPosition,
              (engine::Vector3{0, keyboard->hidePosition.y + h + Keyboard::SHOW_LIFT, 0}));

    ShowAndWait(KeyboardType::Consonants);
    const engine::Rect shown = keyboard->transform().WorldRect();
    EXPECT_FLOAT_EQ(shown.x, 0);
    EXPECT_FLOAT_EQ(shown.w, 1080);
    EXPECT_GE(shown.y, 0);
    // The top half of the screen stays free for the board.
    EXPECT_LT(shown.y + shown.h, 960);
}

TEST_F(KeyboardSlideTest, ShowTakesHalfASecond) {
    keyboard->Show(KeyboardType::Consonants);
    const float from = keyboard->hidePosition.y;
    const float to = keyboard->showPosition.y;
    harness.RunFor(0.25);
    EXPECT_TRUE(Mover().IsMoving());
    EXPECT_NEAR(Y(), from + (to - from) * 0.5f, (to - from) * 0.05f);
    harness.RunFor(0.2);
    EXPECT_TRUE(Mover().IsMoving());
    EXPECT_LT(Y(), to);
    harness.RunFor(0.05);
    EXPECT_FALSE(Mover().IsMoving());
    EXPECT_EQ(Y(), to);
}

TEST_F(KeyboardSlideTest, HideTakesFiveHundredths) {
    ShowAndWait(KeyboardType::Default);
    keyboard->Hide();
    harness.RunFor(0.03);
    EXPECT_TRUE(Mover().IsMoving());
    EXPECT_GT(Y(), keyboard->hidePosition.y);
    harness.RunFor(0.02);
    EXPECT_FALSE(Mover().IsMoving());
    EXPECT_EQ(Y(), keyboard->hidePosition.y);
}

TEST_F(KeyboardSlideTest, ChoiceDuringTheSlideInHidesOnceItIsUp) {
    keyboard->Show(KeyboardType::Consonants);
    harness.RunFor(0.2);
    keyboard->OnKeyPressed("Κ");
    // The slide in is not disturbed...
    harness.RunFor(0.3);
    EXPECT_EQ(Y(), keyboard->showPosition.y);
    // ...and the keys take no second choice while the keyboard is on its way out.
    Key("Λ")->Invoke();
    harness.Type("m");
    harness.RunFor(Keyboard::HIDE_TIME);
    EXPECT_EQ(Y(), keyboard->hidePosition.y);
    EXPECT_EQ(Letters(Keyboard::OnKeyPressedNotificaton), (std::vector<std::string>{"Κ"}));
}

TEST_F(KeyboardSlideTest, ShowAgainDuringTheSlideInChangesOnlyTheKeys) {
    keyboard->Show(KeyboardType::Consonants);
    harness.RunFor(0.3);
    keyboard->Show(KeyboardType::Vowels);
    EXPECT_TRUE(Key("Α")->interactable);
    EXPECT_FALSE(Key("Κ")->interactable);
    harness.RunFor(0.2);
    EXPECT_FALSE(Mover().IsMoving());
    EXPECT_EQ(Y(), keyboard->showPosition.y);
    harness.RunFor(1);
    EXPECT_EQ(Y(), keyboard->showPosition.y);
}

}  // namespace
}  // namespace keyboard_test
