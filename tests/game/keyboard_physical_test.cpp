// The desktop's physical keyboard presses the matching on-screen key: Greek
// letters as typed, the Greek layout of a Latin keyboard, and Backspace; never a
// disabled or hidden key.

#include <gtest/gtest.h>

#include "keyboard_fixture.h"

namespace keyboard_test {
namespace {

using KeyboardPhysicalTest = KeyboardFixture;

TEST_F(KeyboardPhysicalTest, TypedCharactersPressTheirKeys) {
    struct Case {
        const char* typed;
        const char* pressed;  ///< "" when no key is pressed
    };
    const Case cases[] = {
        {"a", "Α"}, {"A", "Α"}, {"b", "Β"}, {"g", "Γ"}, {"d", "Δ"}, {"e", "Ε"}, {"z", "Ζ"},
        {"h", "Η"}, {"u", "Θ"}, {"U", "Θ"}, {"i", "Ι"}, {"k", "Κ"}, {"l", "Λ"}, {"m", "Μ"},
        {"n", "Ν"}, {"j", "Ξ"}, {"J", "Ξ"}, {"o", "Ο"}, {"p", "Π"}, {"r", "Ρ"}, {"s", "Σ"},
        {"t", "Τ"}, {"y", "Υ"}, {"f", "Φ"}, {"x", "Χ"}, {"c", "Ψ"}, {"C", "Ψ"}, {"v", "Ω"},
        {"V", "Ω"}, {"Σ", "Σ"}, {"σ", "Σ"}, {"ς", "Σ"}, {"ω", "Ω"}, {"ά", "Α"}, {"Ή", "Η"},
        {"ϊ", "Ι"}, {"ΐ", "Ι"}, {"Ϊ", "Ι"}, {"q", ""},  {"w", ""},  {"Q", ""},  {"1", ""},
        {" ", ""},  {"-", ""},  {"é", ""},
    };
    ShowAndWait(KeyboardType::Default);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        posted.clear();
        harness.Type(c.typed);
        if (*c.pressed == '\0') {
            EXPECT_TRUE(posted.empty());
        } else {
            EXPECT_EQ(Letters(Keyboard::OnSolvePuzzleKeyPressedNotificaton),
                      (std::vector<std::string>{c.pressed}));
        }
    }
}

TEST_F(KeyboardPhysicalTest, SeveralLettersInOneFrameAreTakenInOrder) {
    ShowAndWait(KeyboardType::Default);
    harness.Type("ΓΕΙΑ");
    EXPECT_EQ(Letters(Keyboard::OnSolvePuzzleKeyPressedNotificaton),
              (std::vector<std::string>{"Γ", "Ε", "Ι", "Α"}));
}

TEST_F(KeyboardPhysicalTest, DisabledKeysAreNeverPressed) {
    keyboard->used = {"Ρ"};
    ShowAndWait(KeyboardType::Consonants);
    harness.Type("a");  // a vowel: disabled in this showing
    harness.Type("r");  // used
    EXPECT_TRUE(posted.empty());
    // The first allowed key takes the choice and hides the keyboard; the rest of
    // the frame's typing finds it hidden.
    harness.Type("kl");
    EXPECT_EQ(Letters(Keyboard::OnKeyPressedNotificaton), (std::vector<std::string>{"Κ"}));
}

TEST_F(KeyboardPhysicalTest, HiddenKeyboardTakesNoKeys) {
    harness.Type("k");
    harness.Press(engine::Key::Backspace);
    ShowAndWait(KeyboardType::Default);
    keyboard->Hide();
    harness.Type("k");
    harness.RunFor(1);
    harness.Type("k");
    EXPECT_TRUE(posted.empty());
}

TEST_F(KeyboardPhysicalTest, BackspacePressesTheBackspaceKeyOnlyWhileSolving) {
    ShowAndWait(KeyboardType::Consonants);
    harness.Press(engine::Key::Backspace);
    EXPECT_TRUE(posted.empty());
    keyboard->Hide();
    harness.RunFor(Keyboard::HIDE_TIME);

    ShowAndWait(KeyboardType::Default);
    harness.Press(engine::Key::Backspace);
    EXPECT_EQ(posted, (std::vector<Posted>{{Keyboard::OnSolvePuzzleKeyPressedNotificaton,
                                            Keyboard::BACKSPACE_TEXT, keyboard}}));
}

}  // namespace
}  // namespace keyboard_test
